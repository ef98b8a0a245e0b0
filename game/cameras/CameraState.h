// One named framing of the orbit camera: pitch limits, pivot offset, distance, lens and the
// update slot. A state may take each of these from the camera's built-in default.
#pragma once

#include <string>

#include "engine/scene/Math.h"
#include "game/cameras/UpdateType.h"

namespace game {

struct CameraState {
  std::string id;
  float minAngle = 0;  // the lowest pitch allowed is -minAngle
  float maxAngle = 0;
  bool useDefualtPosition = false;
  bs::Vector3 pivotPosition;
  bool useDefualtCameraZ = false;
  float cameraZ = 0;  // negative: behind the pivot
  bool useDefualtFov = false;
  float cameraFov = 0;
  UpdateType updateType = UpdateType::Update;
};

}  // namespace game
