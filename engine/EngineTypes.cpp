/*
 * Gathers the modules' type registrations behind one call; each module keeps its own list, so a
 * new module with types needs its include and its call added here.
 */
#include "engine/EngineTypes.h"

#include "engine/anim/Types.h"
#include "engine/audio/Types.h"
#include "engine/data/Types.h"
#include "engine/input/Types.h"
#include "engine/minimap/Types.h"
#include "engine/physics/Types.h"
#include "engine/render/Types.h"
#include "engine/ui/Types.h"
#include "engine/vehicles/Types.h"

namespace bs {

void RegisterEngineTypes() {
  RegisterDataTypes();
  RegisterPhysicsTypes();
  RegisterRenderTypes();
  RegisterInputTypes();
  RegisterUiTypes();
  RegisterAudioTypes();
  RegisterAnimTypes();
  RegisterVehiclesTypes();
  RegisterMinimapTypes();
}

}  // namespace bs
