/*
 * Converts canvas rectangles and points to draw-list pixels and finds the RectTransform beside a
 * graphic.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace bs {

Rect UIDrawContext::ToPixels(const Rect& r) const {
  // The flip turns the top edge, y + height, into the pixel y: screen height 600, scale 2, y 10
  // and height 50 give 480.
  return {r.x * pixelsPerUnit, screenHeight - (r.y + r.height) * pixelsPerUnit,
          r.width * pixelsPerUnit, r.height * pixelsPerUnit};
}

Vector2 UIDrawContext::ToPixels(Vector2 p) const {
  return {p.x * pixelsPerUnit, screenHeight - p.y * pixelsPerUnit};
}

RectTransform* Graphic::rectTransform() const {
  return GetComponent<RectTransform>();
}

}  // namespace bs
