// The chase camera behind the current vehicle: a fixed pitch, a smoothed turn after the
// vehicle's heading, a field of view that widens with speed, and a pull-in when something
// stands between the vehicle and the camera. A camera button cycles through fixed viewpoints.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

namespace bs {
class Camera;
class CarController;
class GameObject;
class Transform;
}  // namespace bs

namespace game {

class VehicleCamera : public bs::Behaviour {
  BS_COMPONENT(VehicleCamera)

 public:
  bs::Handle<bs::Transform> target;
  bs::Handle<bs::CarController> car;
  float smooth = 0.3f;
  float distance = 5.0f;
  float height = 1.0f;
  float Angle = 20.0f;
  std::vector<bs::Handle<bs::Transform>> cameraSwitchView;
  int lineOfSightMask = 0;

  // Next view: chase, then each fixed viewpoint, then chase again.
  void CameraSwitch();
  // The same, with a line in the log (bound to the debug camera button).
  void CamSwitch();
  void CameraTargetChange(bs::Transform* newPlayer, float newSmooth, float newDistance,
                          float newHeight, float newAngle);
  // How far the camera may sit from `origin` along `direction` before something on the
  // line-of-sight layers is in the way.
  float AdjustLineOfSight(const bs::Vector3& origin, const bs::Vector3& direction) const;

  // 0 is the chase view, k the k-th fixed viewpoint.
  int currentView() const { return Switch; }

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  void TakeCarFromTarget();

  std::vector<bs::Handle<bs::GameObject>> CamView;
  float yVelocity = 0.0f;
  float xVelocity = 0.0f;
  int Switch = 0;
  bs::Handle<bs::Camera> cam;
  // The target `car` was taken from, so a new target brings its own controller along.
  bs::Handle<bs::Transform> carSource_;
};

}  // namespace game
