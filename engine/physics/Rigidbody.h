// A body moved by the physics world. Colliders on its object and on child objects without a
// body of their own make up its shape.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace bs {

namespace physics_detail {
struct BodyRec;
class World;
}  // namespace physics_detail

enum class ForceMode {
  Force,          // newtons, over the fixed step
  Acceleration,   // m/s², over the fixed step, regardless of mass
  Impulse,        // N·s, at once
  VelocityChange  // m/s, at once, regardless of mass
};

// Bit flags for Rigidbody::constraints.
enum RigidbodyConstraints : int {
  kConstraintsNone = 0,
  kFreezePositionX = 1 << 1,
  kFreezePositionY = 1 << 2,
  kFreezePositionZ = 1 << 3,
  kFreezeRotationX = 1 << 4,
  kFreezeRotationY = 1 << 5,
  kFreezeRotationZ = 1 << 6,
  kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
  kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
  kFreezeAll = kFreezePosition | kFreezeRotation,
};

class Rigidbody final : public Component {
  BS_COMPONENT(Rigidbody)

 public:
  Rigidbody() = default;
  ~Rigidbody() override;

  // Scene-set fields. Changes made by game code take effect at the next physics step (or at
  // Physics::SyncTransforms); forces added meanwhile already use the new mass.
  float mass = 1.0f;
  float drag = 0.0f;          // linear damping per second
  float angularDrag = 0.05f;  // angular damping per second
  bool useGravity = true;
  // On: the body keeps its pose and stops; it moves only when its transform is set (or by
  // MovePosition/MoveRotation) and pushes dynamic bodies out of its way. Off: it moves again.
  bool isKinematic = false;
  int constraints = kConstraintsNone;  // RigidbodyConstraints bits
  float maxAngularVelocity = 7.0f;     // radians per second
  float sleepThreshold = 0.005f;       // kinetic energy per unit mass below which it may sleep

  // World-space velocities; angular velocity in radians per second.
  Vector3 velocity() const;
  void SetVelocity(const Vector3& v);
  Vector3 angularVelocity() const;
  void SetAngularVelocity(const Vector3& w);

  // Centre of mass in the body's local space. Follows the colliders until set.
  Vector3 centerOfMass() const;
  void SetCenterOfMass(const Vector3& local);
  void ResetCenterOfMass();
  Vector3 worldCenterOfMass() const;

  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vector3& force, const Vector3& worldPoint,
                          ForceMode mode = ForceMode::Force);
  // Velocity of a world point moving with the body.
  Vector3 GetPointVelocity(const Vector3& worldPoint) const;

  // The body's pose in the world (its transform's pose between steps).
  Vector3 position() const;
  Quaternion rotation() const;
  // Moves the body to the pose by the next step; a kinematic body sweeps there and pushes
  // what it meets, a dynamic one is placed there.
  void MovePosition(const Vector3& p);
  void MoveRotation(const Quaternion& q);

  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class physics_detail::World;
  physics_detail::BodyRec* rec_ = nullptr;
  // Kept while the body is out of the world, applied when it joins.
  Vector3 pendingVelocity_;
  Vector3 pendingAngularVelocity_;
  Vector3 centerOfMass_;
  bool customCenterOfMass_ = false;
};

}  // namespace bs
