/*
 * Turns the screen size into a canvas scale and keeps the UISystem's list of canvases current.
 * ComputeScaleFactor is the single source of the scale, and canvasSize divides the screen by it.
 * Enabling registers the canvas and disabling removes it; both do nothing without an engine.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/data/Registry.h"
#include "engine/render/Screen.h"
#include "engine/ui/UISystem.h"

namespace bs {

float Canvas::ComputeScaleFactor() const {
  if (scaleMode == CanvasScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  // Keeps zero out of the divisions and logarithms below, and gives canvasSize a usable divisor.
  if (w <= 0 || h <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
  // Blending in log space keeps a 2x wider and 2x shorter screen at scale 1 for match 0.5.
  float lw = std::log2(w / referenceResolution.x);
  float lh = std::log2(h / referenceResolution.y);
  float m = Mathf::Clamp01(matchWidthOrHeight);
  // With a 1280x720 reference, a 2560x720 screen gives lw 1 and lh 0; match 0.5 yields 2^0.5,
  // about 1.41.
  return std::exp2(lw + (lh - lw) * m);
}

Vector2 Canvas::canvasSize() const {
  float s = ComputeScaleFactor();
  return {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

void Canvas::ForceUpdateCanvases() {
  if (Engine::Exists()) UISystem::Get().Layout();
}

void Canvas::OnEnable() {
  if (Engine::Exists()) UISystem::Get().RegisterCanvas(this);
}

void Canvas::OnDisable() {
  if (!Engine::Exists()) return;
  if (auto* ui = Engine::Get().FindSystem<UISystem>()) ui->UnregisterCanvas(this);
}

BS_REGISTER_COMPONENT(Canvas) {
  r.Field("sortingOrder", &Canvas::sortingOrder);
  r.Field("scaleMode", &Canvas::scaleMode);
  r.Field("referenceResolution", &Canvas::referenceResolution);
  r.Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
  r.Field("scaleFactor", &Canvas::scaleFactor);
}

BS_REGISTER_ENUM(CanvasScaleMode, {{"ConstantPixelSize", CanvasScaleMode::ConstantPixelSize},
                                   {"ScaleWithScreenSize", CanvasScaleMode::ScaleWithScreenSize}});

}  // namespace bs
