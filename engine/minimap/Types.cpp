/*
 * Registers the minimap's components and its corner enum by name.
 */
#include "engine/minimap/Types.h"

#include "engine/data/TypeList.h"

namespace bs {

void RegisterMinimapTypes() {
  BS_TYPE(MinimapController);
  BS_TYPE(MinimapCorner);
  BS_TYPE(MinimapMarker);
}

}  // namespace bs
