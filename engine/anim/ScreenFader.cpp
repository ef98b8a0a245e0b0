/*
 * Moves one alpha linearly to a target and draws it as a screen-sized quad in an overlay list.
 * Animate rebuilds that list on each call, so the quad follows a change of screen size or colour.
 * The list joins the overlay on the first Rebuild, which is why the destructor checks registered_.
 */
#include "engine/anim/ScreenFader.h"

#include <algorithm>

#include "engine/render/Draw2D.h"
#include "engine/render/Screen.h"

namespace bs {

ScreenFader::ScreenFader() {
  list_ = new DrawList2D();
  list_->layer = kLayer;
}

ScreenFader::~ScreenFader() {
  if (registered_) Overlay2D::Remove(list_);
  delete list_;
}

ScreenFader& ScreenFader::Get() {
  return Engine::Get().GetSystem<ScreenFader>();
}

void ScreenFader::FadeTo(float targetAlpha, float seconds) {
  targetAlpha = std::clamp(targetAlpha, 0.0f, 1.0f);
  start_ = alpha_;
  target_ = targetAlpha;
  elapsed_ = 0;
  duration_ = std::max(0.0f, seconds);
  if (duration_ == 0) alpha_ = target_;
  Rebuild();
}

void ScreenFader::SetAlpha(float a) {
  alpha_ = target_ = start_ = std::clamp(a, 0.0f, 1.0f);
  duration_ = elapsed_ = 0;
  Rebuild();
}

void ScreenFader::Animate(float dt, float unscaledDt) {
  if (alpha_ != target_) {
    elapsed_ += unscaledDt;
    float p = duration_ > 0 ? static_cast<float>(elapsed_ / duration_) : 1.0f;
    // Ends exactly on target_, since fading() compares the two directly. Going from 0 to 1 over 2
    // s, 0.5 s elapsed gives 0.25.
    alpha_ = p >= 1 - 1e-6f ? target_ : start_ + (target_ - start_) * p;
  }
  Rebuild();
}

void ScreenFader::OnSceneUnloading() {
  SetAlpha(0);
}

void ScreenFader::Rebuild() {
  list_->Clear();
  list_->layer = kLayer;
  if (alpha_ > 0) {
    Color c = color_;
    c.a = alpha_;
    list_->AddQuad(
        nullptr,
        Rect{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}, c);
  }
  if (!registered_) {
    Overlay2D::Add(list_);
    registered_ = true;
  }
}

}  // namespace bs
