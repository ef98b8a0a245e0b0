/*
 * Registers the axis relay and key code types by name.
 */
#include "engine/input/Types.h"

#include "engine/data/TypeList.h"

namespace bs {

void RegisterInputTypes() {
  BS_TYPE(AxisRelay);
  BS_TYPE(KeyCode);
}

}  // namespace bs
