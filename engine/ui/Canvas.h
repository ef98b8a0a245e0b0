// The root of a UI: lays out its subtree over the whole screen and draws it over the 3D
// picture. The canvas scales from a reference resolution to the screen, so a panel made for
// 1280x720 keeps its proportions on any phone.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace bs {

enum class CanvasScaleMode {
  ConstantPixelSize = 0,  // one canvas unit = `scaleFactor` pixels
  ScaleWithScreenSize = 1,
};

class Canvas : public Behaviour {
  BS_COMPONENT(Canvas)

 public:
  // Canvases draw in this order (higher on top) and the topmost takes the pointer first.
  int sortingOrder = 0;
  CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{1280.0f, 720.0f};
  // 0 scales by the width, 1 by the height; between them a blend (in log space).
  float matchWidthOrHeight = 0.5f;
  float scaleFactor = 1.0f;  // ConstantPixelSize only

  // Pixels per canvas unit for the current screen.
  float ComputeScaleFactor() const;
  // Size of the canvas in canvas units.
  Vector2 canvasSize() const;

  // Runs a layout pass now, so rectangles read the values of changes made this frame.
  static void ForceUpdateCanvases();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace bs
