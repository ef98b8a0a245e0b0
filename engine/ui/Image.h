// A picture or a plain colour filling its rectangle; also the fill bars and radial timers.
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace bs {

enum class ImageType { Simple = 0, Sliced = 1, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };

class Image : public Graphic {
  BS_COMPONENT(Image)

 public:
  Sprite sprite;  // empty: plain colour
  ImageType type = ImageType::Simple;
  // Filled images show `fillAmount` (0..1) of the picture. Horizontal: origin 0 left, 1 right.
  // Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right, 2 top, 3 left, turning clockwise
  // when `fillClockwise`.
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  float fillAmount = 1.0f;
  bool fillClockwise = true;
  // Keeps the sprite's proportions inside the rectangle (simple and filled images).
  bool preserveAspect = false;

  // Sets the rectangle's size to the sprite's pixel size.
  void SetNativeSize();

  void Populate(const UIDrawContext& ctx, const Rect& canvasRect) override;
  // The area the picture covers inside `r` (after preserveAspect).
  Rect DrawRect(const Rect& r) const;
};

}  // namespace bs
