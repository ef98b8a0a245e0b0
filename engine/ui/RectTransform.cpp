/*
 * Converts between the ways of describing a UI rectangle: edge offsets against size and pivot
 * position, and screen pixels against local units. The offset methods work on the layout inputs,
 * while the screen methods read what SetLayoutResult last stored. A changed input therefore shows
 * in the screen results only after another layout pass.
 */
#include "engine/ui/RectTransform.h"

#include "engine/data/Registry.h"
#include "engine/ui/Canvas.h"

namespace bs {

// Moves the bottom-left edges and leaves the top-right ones in place. With pivot 0.5, size 100 and
// position 0, changing the offset from -50 to -30 gives size 80 and position 10, so offsetMax
// stays 10 + 40 = 50.
void RectTransform::SetOffsetMin(Vector2 v) {
  Vector2 d = v - offsetMin();
  sizeDelta -= d;
  anchoredPosition += Vector2::Scale(d, Vector2::one() - pivot);
}

void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 d = v - offsetMax();
  sizeDelta += d;
  anchoredPosition += Vector2::Scale(d, pivot);
}

Vector2 RectTransform::offsetMin() const {
  return anchoredPosition - Vector2::Scale(sizeDelta, pivot);
}

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition + Vector2::Scale(sizeDelta, Vector2::one() - pivot);
}

void RectTransform::StretchToParent() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {0, 0};
  sizeDelta = {0, 0};
}

Canvas* RectTransform::canvas() const {
  return canvas_.Get();
}

Rect RectTransform::screenRect() const {
  Canvas* c = canvas();
  float s = c ? c->ComputeScaleFactor() : 1.0f;
  return {canvasRect_.x * s, canvasRect_.y * s, canvasRect_.width * s, canvasRect_.height * s};
}

// Undoes the canvas factor, then the pivot, then the Transform scale: at factor 2, pixel 300 is
// canvas 150; with the pivot at 100 and scale 0.5 the result is 100. An axis scaled to zero gives
// 0 instead of dividing by it.
Vector2 RectTransform::ScreenToLocal(Vector2 p) const {
  Canvas* c = canvas();
  float s = c ? c->ComputeScaleFactor() : 1.0f;
  Vector2 cp = p / s;
  // Canvas point to the unscaled local frame whose origin is the pivot.
  Vector2 pivotCanvas{canvasRect_.x + canvasRect_.width * pivot.x,
                      canvasRect_.y + canvasRect_.height * pivot.y};
  Vector2 d = cp - pivotCanvas;
  return {scale_.x != 0 ? d.x / scale_.x : 0.0f, scale_.y != 0 ? d.y / scale_.y : 0.0f};
}

// Edges count as inside, but a rectangle without width or height contains no point.
bool RectTransform::ContainsScreenPoint(Vector2 p) const {
  Rect r = screenRect();
  return r.width > 0 && r.height > 0 && p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y &&
         p.y <= r.y + r.height;
}

void RectTransform::SetLayoutResult(const Rect& local, const Rect& canvasRect, Vector2 scale,
                                    Canvas* canvas, int frame) {
  localRect_ = local;
  canvasRect_ = canvasRect;
  scale_ = scale;
  canvas_ = canvas;
  layoutFrame_ = frame;
}

BS_REGISTER_COMPONENT(RectTransform) {
  r.Field("anchorMin", &RectTransform::anchorMin);
  r.Field("anchorMax", &RectTransform::anchorMax);
  r.Field("pivot", &RectTransform::pivot);
  r.Field("anchoredPosition", &RectTransform::anchoredPosition);
  r.Field("sizeDelta", &RectTransform::sizeDelta);
  r.Op("StretchToParent", &RectTransform::StretchToParent);
}

}  // namespace bs
