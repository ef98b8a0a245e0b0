// Drives a wheeled rigid body through the physics world's wheel colliders: throttle and
// steering in, motor, brake and steer angles out. The player may only drive it while
// `canControl` is set; otherwise it holds itself with the brakes.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

namespace bs {

class Transform;
class Rigidbody;
class WheelCollider;

class CarController : public Behaviour {
  BS_COMPONENT(CarController)

 public:
  // Steered wheels (front) and driven, braked wheels (rear). A wheel may be in both lists.
  std::vector<Handle<WheelCollider>> steeredWheels;
  std::vector<Handle<WheelCollider>> drivenWheels;
  // Optional meshes that show the wheels, index-aligned with the two lists above.
  std::vector<Handle<Transform>> steeredWheelMeshes;
  std::vector<Handle<Transform>> drivenWheelMeshes;

  float maxMotorTorque = 400.0f;   // at throttle 1
  float maxSteerAngle = 30.0f;     // degrees at steering 1
  float maxBrakeTorque = 1500.0f;  // at brake 1, and when throttle fights the motion
  float idleBrakeTorque = 60.0f;   // with no throttle, so the car rolls to a stop
  float maxSpeed = 60.0f;          // km/h; the motor gives nothing above it
  // While set, the player drives; while clear, input is ignored and the car holds still.
  bool canControl = false;
  // Also read the engine's "Vertical" and "Horizontal" axes and the space bar (desktop play).
  bool readInputAxes = true;

  // Held values set by on-screen controls, each in [-1, 1] (brake in [0, 1]).
  void Throttle(float v);
  void Steer(float v);
  void Brake(float v);
  void SetCanControl(bool on) { canControl = on; }

  // Speed over ground in km/h (always >= 0); cameras read it.
  float speed() const { return speed_; }
  // Speed along the car's own forward axis in km/h; negative when reversing.
  float forwardSpeed() const { return forwardSpeed_; }
  float throttle() const { return throttle_; }
  float steering() const { return steering_; }

  void Awake() override;
  void FixedUpdate() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Measure(Rigidbody* rb);
  void Apply(float motor, float brake, float steerAngle);
  float throttle_ = 0, steering_ = 0, brake_ = 0;
  float speed_ = 0, forwardSpeed_ = 0;
};

}  // namespace bs
