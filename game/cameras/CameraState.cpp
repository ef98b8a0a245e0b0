/*
 * Binds the update slots and the fields of a camera state to the text names by which data refers
 * to them.
 */
#include "game/cameras/CameraState.h"

#include "engine/data/Registry.h"

namespace game {

BS_REGISTER_ENUM(UpdateType, {{"Update", UpdateType::Update},
                              {"LateUpdate", UpdateType::LateUpdate},
                              {"FixedUpdate", UpdateType::FixedUpdate}});

// A field left out here cannot be set by name through this record. The spellings are the data's
// keys, so "Defualt" must stay as it is.
BS_REGISTER_RECORD(CameraState) {
  r.Field("id", &CameraState::id);
  r.Field("minAngle", &CameraState::minAngle);
  r.Field("maxAngle", &CameraState::maxAngle);
  r.Field("useDefualtPosition", &CameraState::useDefualtPosition);
  r.Field("pivotPosition", &CameraState::pivotPosition);
  r.Field("useDefualtCameraZ", &CameraState::useDefualtCameraZ);
  r.Field("cameraZ", &CameraState::cameraZ);
  r.Field("useDefualtFov", &CameraState::useDefualtFov);
  r.Field("cameraFov", &CameraState::cameraFov);
  r.Field("updateType", &CameraState::updateType);
}

}  // namespace game
