/*
 * Registers the wheel's fields and reads back what the physics step left in the WheelState of its
 * collider record. Nothing is simulated here: the step writes that state, and these getters
 * convert or copy it. A wheel without a record reports zeros, not grounded, and a fully extended
 * suspension.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/data/Registry.h"
#include "engine/physics/detail/World.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace bs {

BS_REGISTER_RECORD(JointSpring) {
  r.Field("spring", &JointSpring::spring);
  r.Field("damper", &JointSpring::damper);
  r.Field("targetPosition", &JointSpring::targetPosition);
}
BS_REGISTER_RECORD(WheelFrictionCurve) {
  r.Field("extremumSlip", &WheelFrictionCurve::extremumSlip);
  r.Field("extremumValue", &WheelFrictionCurve::extremumValue);
  r.Field("asymptoteSlip", &WheelFrictionCurve::asymptoteSlip);
  r.Field("asymptoteValue", &WheelFrictionCurve::asymptoteValue);
  r.Field("stiffness", &WheelFrictionCurve::stiffness);
}
BS_REGISTER_COMPONENT(WheelCollider) {
  r.Base<Collider>("Collider");
  r.Field("center", &WheelCollider::center);
  r.Field("radius", &WheelCollider::radius);
  r.Field("mass", &WheelCollider::mass);
  r.Field("wheelDampingRate", &WheelCollider::wheelDampingRate);
  r.Field("suspensionDistance", &WheelCollider::suspensionDistance);
  r.Field("forceAppPointDistance", &WheelCollider::forceAppPointDistance);
  r.Field("suspensionSpring", &WheelCollider::suspensionSpring);
  r.Field("forwardFriction", &WheelCollider::forwardFriction);
  r.Field("sidewaysFriction", &WheelCollider::sidewaysFriction);
  r.Field("motorTorque", &WheelCollider::motorTorque);
  r.Field("brakeTorque", &WheelCollider::brakeTorque);
  r.Field("steerAngle", &WheelCollider::steerAngle);
}

namespace {
// The state is embedded in the record, so the pointer is good only as long as the record is.
const physics_detail::WheelState* StateOf(const physics_detail::ColliderRec* rec) {
  return rec ? &rec->wheelState : nullptr;
}
}  // namespace

float WheelCollider::rpm() const {
  auto* s = StateOf(rec_);
  // Radians per second to turns per minute: an omega of 10 gives 10 * 60 / 6.283, about 95.5.
  return s ? s->omega * 60.0f / (2.0f * Mathf::PI) : 0.0f;
}

bool WheelCollider::isGrounded() const {
  auto* s = StateOf(rec_);
  // The grounded flag counts only while the collider belongs to a body.
  return s && s->grounded && rec_->body;
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
  auto* s = StateOf(rec_);
  // On failure the caller's hit is left as it was, so the return value must be checked before
  // reading it.
  if (!s || !s->grounded || !rec_->body) return false;
  hit.point = s->point;
  hit.normal = s->normal;
  hit.forwardDir = s->forwardDir;
  hit.sidewaysDir = s->sidewaysDir;
  hit.force = s->force;
  hit.forwardSlip = s->forwardSlip;
  hit.sidewaysSlip = s->sidewaysSlip;
  hit.collider = s->ground.Get();
  return true;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
  Transform* t = transform();
  Vector3 up = t->up().normalized();
  auto* s = StateOf(rec_);
  // The wheel hangs below its centre by the current extension. With up vertical, a centre at
  // height 1 and an extension of 0.3 put it at 0.7.
  float ext = s ? s->extension : suspensionDistance;
  float spin = s ? s->spinDegrees : 0.0f;
  position = t->TransformPoint(center) - up * ext;
  // Read right to left: spin about the wheel's own X axis, then the object's rotation, then
  // steering about the world-space up vector. Swapping the factors would make the spin axis ignore
  // the steering.
  rotation = Quaternion::AngleAxis(steerAngle, up) * t->rotation() *
             Quaternion::AngleAxis(spin, Vector3::right());
}

float WheelCollider::sprungMass() const {
  auto* s = StateOf(rec_);
  return s ? s->sprungMass : 0.0f;
}

}  // namespace bs
