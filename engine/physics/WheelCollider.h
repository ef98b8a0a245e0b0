// A wheel: a suspension ray from the wheel's object down its -Y axis with a spring and damper,
// and a tyre that turns motor and brake torque into grip forces on the nearest parent
// Rigidbody. Forward is the object's +Z axis turned by steerAngle about its +Y axis.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Math.h"

namespace bs {

struct JointSpring {
  float spring = 35000.0f;  // N/m
  float damper = 4500.0f;   // N·s/m
  // Where the suspension rests under the wheel's share of the body's weight, as a share of its
  // travel: 0 fully extended, 1 fully compressed. The spring is preloaded for that weight, so
  // spring and damper set how stiffly it holds there, not how far it sags.
  float targetPosition = 0.5f;
};

// Tyre grip against slip. The tyre grips up to extremumValue × stiffness times its load and
// falls towards asymptoteValue × stiffness once it slides past asymptoteSlip (m/s of slip
// for forward friction, and the same for sideways).
struct WheelFrictionCurve {
  float extremumSlip = 0.4f;
  float extremumValue = 1.0f;
  float asymptoteSlip = 0.8f;
  float asymptoteValue = 0.5f;
  float stiffness = 1.0f;
};

struct WheelHit {
  Vector3 point;
  Vector3 normal;
  Vector3 forwardDir;
  Vector3 sidewaysDir;
  float force = 0.0f;  // suspension force, newtons
  float forwardSlip = 0.0f;
  float sidewaysSlip = 0.0f;
  Collider* collider = nullptr;  // valid for the call
};

class WheelCollider final : public Collider {
  BS_COMPONENT(WheelCollider)

 public:
  // Scene-set fields.
  Vector3 center;
  float radius = 0.5f;
  float mass = 20.0f;
  float wheelDampingRate = 0.25f;
  float suspensionDistance = 0.3f;
  float forceAppPointDistance = 0.0f;
  JointSpring suspensionSpring;
  WheelFrictionCurve forwardFriction;
  WheelFrictionCurve sidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};

  // Driving input, read at every physics step.
  float motorTorque = 0.0f;  // N·m, positive drives forward
  float brakeTorque = 0.0f;  // N·m, never negative
  float steerAngle = 0.0f;   // degrees about the wheel's up axis, positive turns right

  // Results of the last physics step.
  float rpm() const;
  bool isGrounded() const;
  bool GetGroundHit(WheelHit& hit) const;
  // Centre and rotation of the wheel as it sits on the suspension, turned and spun.
  void GetWorldPose(Vector3& position, Quaternion& rotation) const;
  // Share of the body's mass the suspension carried in the last step (kg).
  float sprungMass() const;
};

}  // namespace bs
