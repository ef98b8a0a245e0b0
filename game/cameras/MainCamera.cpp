/*
 * Publishes its object as the game's main camera and passes a new vehicle, with its framing, to
 * the VehicleCamera beside it.
 */
#include "game/cameras/MainCamera.h"

#include "engine/data/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/vehicles/CarController.h"
#include "game/cameras/VehicleCamera.h"
#include "game/core/GameManager.h"

namespace game {

// Nothing is registered by name: the one handle is looked up at run time.
BS_REGISTER_COMPONENT(MainCamera) {}

void MainCamera::Awake() {
  GameManager::Instance().mainCamera = gameObject();
}

void MainCamera::Start() {
  vehicleCameraScript = GetComponent<VehicleCamera>();
}

void MainCamera::ChangeCamera(bs::GameObject* playerObj, float currentDistance, float currentHeight,
                              float cameraAngle) {
  // The level may retarget before this component's first frame.
  if (!vehicleCameraScript) vehicleCameraScript = GetComponent<VehicleCamera>();
  VehicleCamera* vc = vehicleCameraScript.Get();
  // Without a chase camera or a vehicle, the old target and framing stay untouched.
  if (!vc || !playerObj) return;
  vc->target = playerObj->transform();
  // Replaced together with the target, so the two refer to the same vehicle.
  vc->car = playerObj->GetComponent<bs::CarController>();
  vc->distance = currentDistance;
  vc->height = currentHeight;
  vc->Angle = cameraAngle;
}

}  // namespace game
