#include "game/cameras/Types.h"

#include "engine/data/TypeList.h"

// The classes of this folder live in the global namespace, so their list does too (BS_TYPE
// declares each registration in the namespace around the list).
static void RegisterCamerasList() {
  BS_TYPE(CameraOrbitEx);
  BS_TYPE(MainCamera);
  BS_TYPE(Shaker);
  BS_TYPE(VehicleCamera);
}

void game::RegisterCamerasTypes() {
  RegisterCamerasList();
}
