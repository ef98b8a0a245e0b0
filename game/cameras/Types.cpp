/*
 * Enters the camera components and the UpdateType enum in the engine's type list by name.
 */
#include "game/cameras/Types.h"

#include "engine/data/TypeList.h"

namespace game {

void RegisterCamerasTypes() {
  BS_TYPE(CameraManager);
  BS_TYPE(CameraOrbitEx);
  BS_TYPE(CameraState);
  BS_TYPE(MainCamera);
  BS_TYPE(Shaker);
  BS_TYPE(UpdateType);
  BS_TYPE(VehicleCamera);
}

}  // namespace game
