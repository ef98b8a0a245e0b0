// The excavator-loader's own drive: throttle and steering (from its input handler, or from the
// keyboard axes) go straight onto the wheel colliders as steer angle, motor and brake torque;
// the wheel meshes follow their wheels and the engine note rises while it drives.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

namespace bs {
class AudioSource;
class Rigidbody;
class Transform;
class WheelCollider;
}  // namespace bs

namespace game {

class InputHandler;

class CarControllerEX : public bs::Behaviour {
  BS_COMPONENT(CarControllerEX)

 public:
  struct WheelData {
    bs::Handle<bs::Transform> wheelTransform;
    bs::Handle<bs::WheelCollider> col;
    bs::Vector3 wheelStartPos;
    float rotation = 0;
  };

  bs::Handle<InputHandler> inp;
  // On: drive from the input handler's accel and steer; off: from the keyboard axes.
  bool mobileInput = false;
  bs::Handle<bs::Rigidbody> rg;
  std::vector<bs::Handle<bs::WheelCollider>> WColForward;
  std::vector<bs::Handle<bs::WheelCollider>> WColBack;
  std::vector<bs::Handle<bs::Transform>> wheelsF;
  std::vector<bs::Handle<bs::Transform>> wheelsB;
  float wheelOffset = 0.1f;
  float wheelRadius = 0.13f;
  float maxSteer = 30;
  float maxAccel = 25;
  float maxBrake = 50;
  float braking_on_the_go = 980;
  bs::Handle<bs::Transform> COM;
  std::vector<WheelData> wheels;
  float startPitch = 1;
  float minPitch = 0;
  float maxPitch = 0;
  bs::Handle<bs::AudioSource> audioSourceCar;

  void Start() override;
  void FixedUpdate() override;
  void Update() override;

 private:
  void PlaceWheelMeshes();

  float starSCar = 0;
};

}  // namespace game
