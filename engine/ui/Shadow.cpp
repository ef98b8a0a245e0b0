/*
 * Registers the shadow's settings by name; this code does no drawing.
 */
#include "engine/ui/Shadow.h"

#include "engine/data/Registry.h"

namespace bs {

BS_REGISTER_COMPONENT(Shadow) {
  r.Field("effectColor", &Shadow::effectColor);
  r.Field("effectDistance", &Shadow::effectDistance);
  r.Field("useGraphicAlpha", &Shadow::useGraphicAlpha);
  r.Field("outline", &Shadow::outline);
}

}  // namespace bs
