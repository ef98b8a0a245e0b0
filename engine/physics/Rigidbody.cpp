/*
 * Links the component to its Bullet body through rec_, the record that exists while the world
 * knows the body. Without a record, velocities go to pending fields and moves go straight to the
 * transform, while forces are dropped. Public fields such as mass are plain data, so the force
 * methods first call Ready, which syncs the world if the record lags behind them. Only then do
 * they scale the input, apply it to the Bullet body and wake it.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/data/Registry.h"
#include "engine/physics/detail/World.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace bs {

using physics_detail::FromBt;
using physics_detail::ToBt;
using physics_detail::World;

// The strings are the names under which fields and operations are registered, kept apart from the
// C++ members they point to.
BS_REGISTER_COMPONENT(Rigidbody) {
  r.Field("mass", &Rigidbody::mass);
  r.Field("drag", &Rigidbody::drag);
  r.Field("angularDrag", &Rigidbody::angularDrag);
  r.Field("useGravity", &Rigidbody::useGravity);
  r.Field("isKinematic", &Rigidbody::isKinematic);
  r.Field("constraints", &Rigidbody::constraints);
  r.Field("maxAngularVelocity", &Rigidbody::maxAngularVelocity);
  r.Field("sleepThreshold", &Rigidbody::sleepThreshold);
  r.Op("Sleep", &Rigidbody::Sleep);
  r.Op("WakeUp", &Rigidbody::WakeUp);
}

Rigidbody::~Rigidbody() {
  // Disable, destroy and the destructor all lead here, and the body may have no record by then, so
  // each tests rec_ first.
  if (rec_) rec_->world->RemoveBody(this);
}

void Rigidbody::OnEnable() {
  World::Current().AddBody(this);
}
void Rigidbody::OnDisable() {
  if (rec_) rec_->world->RemoveBody(this);
}
void Rigidbody::OnDestroy() {
  if (rec_) rec_->world->RemoveBody(this);
}

Vector3 Rigidbody::velocity() const {
  return rec_ ? FromBt(rec_->body->getLinearVelocity()) : pendingVelocity_;
}

void Rigidbody::SetVelocity(const Vector3& v) {
  if (!rec_) {
    pendingVelocity_ = v;
    return;
  }
  // Once configured, a kinematic body ignores velocity writes. Before that the write still goes
  // through to the Bullet body.
  if (rec_->kinematic && rec_->configured) return;
  // The factor multiplies axis by axis, so a locked axis gets no speed: (3, 4, 5) with factor (1,
  // 0, 1) becomes (3, 0, 5).
  rec_->body->setLinearVelocity(ToBt(v) * rec_->body->getLinearFactor());
  // Setting zero does not wake the body, so stopping a sleeping body each frame leaves it asleep.
  if (v.sqrMagnitude() > 0) rec_->world->WakeBody(*rec_);
}

Vector3 Rigidbody::angularVelocity() const {
  return rec_ ? FromBt(rec_->body->getAngularVelocity()) : pendingAngularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
  if (!rec_) {
    pendingAngularVelocity_ = w;
    return;
  }
  if (rec_->kinematic && rec_->configured) return;
  rec_->body->setAngularVelocity(ToBt(w) * rec_->body->getAngularFactor());
  if (w.sqrMagnitude() > 0) rec_->world->WakeBody(*rec_);
}

Vector3 Rigidbody::centerOfMass() const {
  if (customCenterOfMass_) return centerOfMass_;
  if (!rec_) return {};
  // Stored in the body's rotated frame; game code reads it in local coordinates.
  Transform* t = transform();
  Vector3 world = t->position() + t->rotation() * rec_->com;
  return t->InverseTransformPoint(world);
}

void Rigidbody::SetCenterOfMass(const Vector3& local) {
  centerOfMass_ = local;
  customCenterOfMass_ = true;
  // Only marks the record; the next sync rebuilds from it, and Ready forces that sync if a force
  // comes first.
  if (rec_) rec_->structureDirty = true;
}

void Rigidbody::ResetCenterOfMass() {
  customCenterOfMass_ = false;
  if (rec_) rec_->structureDirty = true;
}

Vector3 Rigidbody::worldCenterOfMass() const {
  // A custom centre is held in local space and has to pass through the transform. Otherwise the
  // record's offset needs only rotation and position, without a detour through local space.
  if (customCenterOfMass_ || !rec_) return transform()->TransformPoint(centerOfMass());
  Transform* t = transform();
  return t->position() + t->rotation() * rec_->com;
}

namespace {
// A body created or changed this frame joins the world before forces act on it, so that they
// use its real mass rather than the placeholder it was made with.
void Ready(Rigidbody* rb, physics_detail::BodyRec* rec) {
  // Mass and isKinematic have no setters, so comparing them with the record is how a change is
  // noticed. After mass goes from 1 to 5, the next force finds 5 != 1 and syncs first.
  if (!rec->inWorld || !rec->configured || rec->structureDirty || rb->mass != rec->mass ||
      rb->isKinematic != rec->kinematic)
    rec->world->Sync();
}

// Force-like modes scale by the mass or by nothing; the instant modes act at once.
btVector3 ScaleForMode(const Vector3& v, ForceMode mode, float mass) {
  // Bullet takes forces and impulses, so the mass-independent modes are multiplied by mass here
  // and divided by it again there. With mass 2, a velocity change of 3 becomes an impulse of 6,
  // which gives 3 m/s.
  switch (mode) {
    case ForceMode::Acceleration:
    case ForceMode::VelocityChange:
      return ToBt(v * mass);
    default:
      return ToBt(v);
  }
}
bool Instant(ForceMode mode) {
  return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
}
}  // namespace

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  if (!rec_ || isKinematic) return;
  Ready(this, rec_);
  // Ready may have run a sync, so the record is tested again, this time by its own kinematic flag.
  if (!rec_ || rec_->kinematic) return;
  // The floor keeps a zero or negative mass from cancelling or reversing the push.
  btVector3 f = ScaleForMode(force, mode, std::max(mass, 1e-4f));
  if (Instant(mode))
    rec_->body->applyCentralImpulse(f);
  else
    rec_->body->applyCentralForce(f);
  rec_->world->WakeBody(*rec_);
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
  AddForce(transform()->TransformDirection(force), mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  if (!rec_ || isKinematic) return;
  Ready(this, rec_);
  if (!rec_ || rec_->kinematic) return;
  btRigidBody* b = rec_->body.get();
  btVector3 t = ToBt(torque);
  if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
    // Angular acceleration regardless of the inertia: multiply by the inertia tensor.
    const btMatrix3x3& basis = b->getWorldTransform().getBasis();
    // Bullet keeps the inverse inertia as a diagonal in the body's own axes, so the torque is
    // turned into that frame, divided per axis and turned back. An inverse of 0.5 and a wanted 4
    // rad/s² give a torque of 8. An axis with inverse 0 cannot turn and gets 0, which also avoids
    // dividing by zero.
    btVector3 inv = b->getInvInertiaDiagLocal();
    btVector3 local = basis.transpose() * t;
    for (int i = 0; i < 3; ++i) local[i] = inv[i] > 0 ? local[i] / inv[i] : 0;
    t = basis * local;
  }
  if (Instant(mode))
    b->applyTorqueImpulse(t);
  else
    b->applyTorque(t);
  rec_->world->WakeBody(*rec_);
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
  AddTorque(transform()->TransformDirection(torque), mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& worldPoint,
                                   ForceMode mode) {
  if (!rec_ || isKinematic) return;
  Ready(this, rec_);
  if (!rec_ || rec_->kinematic) return;
  btRigidBody* b = rec_->body.get();
  btVector3 f = ScaleForMode(force, mode, std::max(mass, 1e-4f));
  // Bullet expects the lever arm from the centre of mass, in world axes, not the world point
  // itself.
  btVector3 rel = ToBt(worldPoint) - b->getCenterOfMassPosition();
  if (Instant(mode))
    b->applyImpulse(f, rel);
  else
    b->applyForce(f, rel);
  rec_->world->WakeBody(*rec_);
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
  if (!rec_) return pendingVelocity_;
  btRigidBody* b = rec_->body.get();
  return FromBt(b->getVelocityInLocalPoint(ToBt(worldPoint) - b->getCenterOfMassPosition()));
}

Vector3 Rigidbody::position() const {
  return transform()->position();
}
Quaternion Rigidbody::rotation() const {
  return transform()->rotation();
}

void Rigidbody::MovePosition(const Vector3& p) {
  if (!rec_) {
    transform()->SetPosition(p);
    return;
  }
  // Only the target is stored, so a second call before it is consumed replaces the first.
  rec_->hasMovePos = true;
  rec_->movePos = p;
}

void Rigidbody::MoveRotation(const Quaternion& q) {
  if (!rec_) {
    transform()->SetRotation(q);
    return;
  }
  rec_->hasMoveRot = true;
  rec_->moveRot = q;
}

void Rigidbody::Sleep() {
  if (!rec_ || rec_->kinematic) return;
  btRigidBody* b = rec_->body.get();
  // A body barred from deactivation stays awake and keeps its velocities.
  if (b->getActivationState() == DISABLE_DEACTIVATION) return;
  // Velocities are cleared before sleeping, so a later wake starts from rest and does not resume
  // the old motion.
  b->setLinearVelocity(btVector3(0, 0, 0));
  b->setAngularVelocity(btVector3(0, 0, 0));
  b->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (rec_) rec_->world->WakeBody(*rec_);
}

bool Rigidbody::IsSleeping() const {
  if (!rec_ || !rec_->inWorld) return false;
  return rec_->body->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace bs
