// Base of everything a UI draws (images, texts). A graphic is what the pointer hits: a press
// lands on the topmost graphic under it whose `raycastTarget` is set.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace bs {

class DrawList2D;
class RectTransform;

// What a graphic needs to add its triangles for one frame.
struct UIDrawContext {
  DrawList2D* list = nullptr;
  float screenHeight = 0;   // to flip canvas space (y up) into the draw list's pixels (y down)
  float pixelsPerUnit = 1;  // canvas scale factor
  float alpha = 1;          // product of the canvas groups above
  // Canvas space rectangle to pixel rectangle of the draw list.
  Rect ToPixels(const Rect& canvasRect) const;
  Vector2 ToPixels(Vector2 canvasPoint) const;
};

class Graphic : public Behaviour {
 public:
  Color color = Color::white();
  bool raycastTarget = true;

  // The colour the graphic draws with: `color` times the selectable tint.
  Color drawColor() const { return color * tint; }
  // Set by buttons and other selectables for their pressed and disabled looks.
  Color tint = Color::white();

  RectTransform* rectTransform() const;
  // Adds the graphic's triangles; the rectangle is in canvas space.
  virtual void Populate(const UIDrawContext& ctx, const Rect& canvasRect) = 0;
};

}  // namespace bs
