// The physics world of one engine: the Bullet world, the records that tie components to Bullet
// objects, and the trigger and contact bookkeeping. Private to engine/physics.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Engine.h"

namespace bs::physics_detail {

class World;

inline btVector3 ToBt(const Vector3& v) {
  return {v.x, v.y, v.z};
}
inline Vector3 FromBt(const btVector3& v) {
  return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}
inline btQuaternion ToBt(const Quaternion& q) {
  return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBt(const btQuaternion& q) {
  return {static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()),
          static_cast<float>(q.w())};
}

// What a Bullet object's user pointer points at.
struct ObjTag {
  enum Kind { kBody, kCollider } kind;
};

struct BodyRec;

// The last state of one wheel, kept between steps.
struct WheelState {
  bool grounded = false;
  float omega = 0.0f;        // spin, rad/s, positive rolls forward
  float spinExcess = 0.0f;   // spin beyond rolling while the tyre slides
  float spinDegrees = 0.0f;  // accumulated, for the visual pose
  float extension = 0.0f;    // suspension extension from the top, metres
  float force = 0.0f;
  float sprungMass = 0.0f;
  float forwardSlip = 0.0f, sidewaysSlip = 0.0f;
  Vector3 point, normal, forwardDir, sidewaysDir;
  Handle<Collider> ground;  // may have left the world since
};

struct ColliderRec : ObjTag {
  ColliderRec() : ObjTag{kCollider} {}
  Collider* col = nullptr;
  Transform* tf = nullptr;  // the collider's transform, which never changes
  World* world = nullptr;
  uint64_t seq = 0;
  bool wheel = false;
  enum ShapeKind { kBox, kSphere, kCapsule, kMesh, kWheel, kOther } shapeKind = kOther;
  BodyRec* body = nullptr;  // attached rigid body, if any
  bool attachDirty = true;  // attachment must be looked up again
  bool shapeDirty = true;   // shape must be rebuilt
  bool inWorld = false;     // has a Bullet presence (own object or compound child)
  int childIndex = -1;      // index in the body's compound
  bool asTrigger = false;   // the trigger flag the Bullet side was built with
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btTriangleMesh> mesh;
  std::unique_ptr<btCollisionObject> object;  // static colliders and triggers
  btTransform local;                          // pose in the body's frame (attached) or unused
  // Shape signature, to notice field changes made by game code.
  std::array<float, 12> signature{};
  int meshVersion = -1;
  Vector3 scale;  // |lossyScale|, taken when the pose version moves
  uint64_t scaleVersion = 0;
  uint64_t seenVersion = 0;  // transform pose version last taken in
  Transform* seenParent = nullptr;
  WheelState wheelState;
};

struct BodyRec : ObjTag {
  BodyRec() : ObjTag{kBody} {}
  Rigidbody* rb = nullptr;
  Transform* tf = nullptr;
  World* world = nullptr;
  uint64_t seq = 0;
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btSphereShape> placeholder;  // shape of a body without colliders
  bool inWorld = false;
  bool shapeless = true;
  bool structureDirty = true;          // compound or mass properties must be rebuilt
  std::vector<ColliderRec*> solids;    // compound children, in index order
  std::vector<ColliderRec*> triggers;  // trigger colliders riding on the body
  std::vector<ColliderRec*> wheels;
  Vector3 com;                  // centre of mass in the body frame (rotated, unscaled)
  uint64_t writtenVersion = 0;  // transform pose version after our own write
  Transform* seenParent = nullptr;
  // Settings the Bullet body was configured with.
  float dt = -1, mass = -1, drag = -1, angularDrag = -1, maxAngular = -1, sleepThreshold = -1;
  int constraints = -1;
  bool kinematic = false, gravity = true, configured = false;
  Vector3 gravityApplied;
  // MovePosition / MoveRotation targets for the next step.
  bool hasMovePos = false, hasMoveRot = false, kinematicMoved = false;
  Vector3 movePos;
  Quaternion moveRot;
  // Velocity before the last step, for collision reports.
  Vector3 preVelocity;
};

class World final : public EngineSystem {
 public:
  World();
  ~World() override;
  static World& Current() { return Engine::Get().GetSystem<World>(); }

  int Order() const override { return -100; }
  void BeginFrame() override { suppressEvents_ = false; }
  void FixedStep(float dt) override;
  void AfterFixedStep() override;
  void OnSceneUnloading() override { suppressEvents_ = true; }

  // Components.
  void AddBody(Rigidbody* rb);
  void RemoveBody(Rigidbody* rb);
  void AddCollider(Collider* c);
  void RemoveCollider(Collider* c);

  // Brings Bullet in line with the scene: attachments, shapes, fields, moved transforms.
  // `full` also takes in field changes (shape sizes, trigger flags, body settings); queries
  // between steps only need what moved, was added or was removed.
  void Sync(bool full = true);

  // Queries.
  bool Raycast(const Vector3& origin, const Vector3& dir, float maxDistance, int mask,
               QueryTriggerInteraction q, RaycastHit* hit, std::vector<RaycastHit>* all,
               const ColliderRec* only = nullptr);
  bool SphereCast(const Vector3& origin, float radius, const Vector3& dir, float maxDistance,
                  int mask, QueryTriggerInteraction q, RaycastHit* hit);
  std::vector<Collider*> OverlapSphere(const Vector3& c, float r, int mask,
                                       QueryTriggerInteraction q);

  // Settings.
  Vector3 gravity() const { return gravity_; }
  void SetGravity(const Vector3& g);
  bool queriesHitTriggers = false;
  void IgnoreLayerCollision(int a, int b, bool ignore);
  bool LayersCollide(int a, int b) const {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return true;
    return (layerMatrix_[a] >> b) & 1u;
  }
  Physics::StepStats stats;

  // Used by the component implementations.
  void ConfigureBody(BodyRec& b);
  void WakeBody(BodyRec& b);
  // Wakes sleeping bodies whose boxes touch this one.
  void WakeTouching(const btVector3& mn, const btVector3& mx);
  float fixedDelta() const;
  // The collider behind a Bullet object and shape part, or null.
  ColliderRec* Resolve(const btCollisionObject* obj, int childIndex) const;
  bool Accepts(const ColliderRec* c, int mask, bool hitTriggers) const;
  int LayerOf(const ColliderRec* c) const;
  // Ray test over the world for a Bullet callback, with exact boxes.
  void RayTest(const btVector3& from, const btVector3& to,
               btCollisionWorld::RayResultCallback& cb) const;

  btDiscreteDynamicsWorld* dynamics() { return dynamics_.get(); }

 private:
  struct PairKey {
    uint64_t a, b;
    bool trigger;
    bool operator<(const PairKey& o) const {
      return std::tie(a, b, trigger) < std::tie(o.a, o.b, o.trigger);
    }
  };
  struct PairState {
    ColliderRec* a;
    ColliderRec* b;
    uint64_t stamp;
  };
  // A collider reference that checks liveness by slot, without a cast on every check.
  struct ColliderRef {
    Handle<Object> handle;
    Collider* ptr = nullptr;
    ColliderRef(Collider* c) : handle(c), ptr(c) {}
    Collider* Get() const { return handle.Get() ? ptr : nullptr; }
  };
  enum class EventKind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };
  struct Event {
    EventKind kind;
    ColliderRef a, b;
    uint64_t seqA, seqB;
    std::vector<ContactPoint> contacts;  // a's view
    Vector3 impulse;
    Vector3 relativeVelocity;  // b's velocity relative to a's
  };

  void RemoveFromBullet(ColliderRec& c);
  void AddToBullet(ColliderRec& c);
  void RemoveBodyFromBullet(BodyRec& b);
  void RebuildBody(BodyRec& b);
  bool BuildShape(ColliderRec& c);
  void UpdateSignature(ColliderRec& c, bool* changed);
  btTransform ColliderWorldPose(const ColliderRec& c) const;
  btTransform BodyFrame(const BodyRec& b) const;
  void PlaceTriggers(BodyRec& b);
  void WriteBack(BodyRec& b);
  void Detach(ColliderRec& c);
  void EndPairsOf(const ColliderRec* c, std::vector<Event>& out);
  void Deliver(std::vector<Event>& events);
  void StepWheels(BodyRec& b, float dt);
  void Unlink();

  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
  std::unique_ptr<btOverlapFilterCallback> filter_;

  std::vector<std::unique_ptr<BodyRec>> bodies_;
  std::vector<std::unique_ptr<ColliderRec>> colliders_;
  bool attachDirty_ = true;
  bool shapesPending_ = true;
  uint64_t nextSeq_ = 1;
  uint64_t stamp_ = 0;
  std::map<PairKey, PairState> pairs_;
  Vector3 gravity_{0, -9.81f, 0};
  std::array<uint32_t, 32> layerMatrix_;
  bool suppressEvents_ = false;
};

}  // namespace bs::physics_detail
