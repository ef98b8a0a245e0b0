// A drop shadow or an outline under the graphics of the same object, so labels stay readable
// over a busy 3D picture.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace bs {

class Shadow : public Behaviour {
  BS_COMPONENT(Shadow)

 public:
  Color effectColor{0, 0, 0, 0.5f};
  Vector2 effectDistance{1, -1};  // canvas units, y up
  bool useGraphicAlpha = true;    // the shadow fades with the graphic
  // Also draw at the three mirrored offsets: an outline all around.
  bool outline = false;
};

}  // namespace bs
