// Rectangle layout of UI objects, a component next to the object's Transform.
//
// Canvas space is in canvas units (screen pixels divided by the canvas scale factor), origin at
// the bottom-left corner, y up. A rectangle's anchors are fractions of its parent's rectangle
// (0,0 bottom-left, 1,1 top-right); with both anchors at one point the rectangle has the size
// `sizeDelta` and its pivot sits `anchoredPosition` away from that point; with the anchors
// apart, the rectangle stretches between them and `sizeDelta` is added to that size. The
// Transform's local scale scales the rectangle and its children about the pivot; position and
// rotation of the Transform are not used by the layout.
//
// An object under a canvas without a RectTransform fills its parent's rectangle.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace bs {

class Canvas;

class RectTransform : public Component {
  BS_COMPONENT(RectTransform)

 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition;
  Vector2 sizeDelta{100.0f, 100.0f};

  // Sets the edges' distances from the anchors (bottom-left and top-right).
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  // Stretches the rectangle over its whole parent (anchors 0..1, no offsets).
  void StretchToParent();

  // Results of the last layout pass (Canvas::ForceUpdateCanvases runs one now).
  // Rectangle relative to the pivot, unscaled canvas units (like the mainstream `rect`).
  Rect rect() const { return localRect_; }
  // Rectangle in canvas space (scales applied).
  Rect canvasRect() const { return canvasRect_; }
  // Rectangle in screen pixels, bottom-left origin.
  Rect screenRect() const;
  // The canvas this rectangle was laid out under (null when not under an active canvas).
  Canvas* canvas() const;
  // Scale from this rectangle's local units to canvas units (product of Transform scales).
  Vector2 canvasScale() const { return scale_; }

  // Screen pixels (bottom-left origin) to this rectangle's local coordinates (pivot origin,
  // unscaled canvas units), and the test whether a screen point lies inside.
  Vector2 ScreenToLocal(Vector2 screenPoint) const;
  bool ContainsScreenPoint(Vector2 screenPoint) const;

  // Written by the layout pass.
  void SetLayoutResult(const Rect& local, const Rect& canvasRect, Vector2 scale, Canvas* canvas,
                       int frame);
  int layoutFrame() const { return layoutFrame_; }

 private:
  Rect localRect_;
  Rect canvasRect_;
  Vector2 scale_{1, 1};
  Handle<Canvas> canvas_;
  int layoutFrame_ = -1;
};

}  // namespace bs
