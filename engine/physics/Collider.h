// Collider shapes. A collider belongs to the nearest Rigidbody on its object or a parent (its
// attachedRigidbody); without one it is static. A trigger collider does not touch anything: it
// reports enter, stay and exit to the behaviours on both objects instead, as long as at least
// one side has a rigid body (kinematic counts).
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace bs {

class Rigidbody;
struct RaycastHit;

namespace physics_detail {
struct ColliderRec;
class World;
}  // namespace physics_detail

struct ContactPoint {
  Vector3 point;
  Vector3 normal;  // points from the other collider towards this one
  float separation = 0.0f;
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

// What OnCollisionEnter/Exit receive: the other side of the contact. The pointers are valid
// for the call.
struct Collision {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
  GameObject* gameObject = nullptr;
  Transform* transform = nullptr;
  Vector3 relativeVelocity;  // other body's velocity relative to ours at the first contact
  Vector3 impulse;           // total impulse of the contact in the step
  std::vector<ContactPoint> contacts;

  int contactCount() const { return static_cast<int>(contacts.size()); }
  const ContactPoint& GetContact(int i) const { return contacts.at(static_cast<size_t>(i)); }
};

class Collider : public Component {
 public:
  ~Collider() override;

  // Scene-set fields; changes made by game code take effect at the next physics step (or at
  // Physics::SyncTransforms).
  bool isTrigger = false;
  float friction = 0.6f;
  float bounciness = 0.0f;

  Rigidbody* attachedRigidbody() const;
  // World-space box around the shape.
  Bounds bounds() const;
  // Casts a ray against this collider alone.
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;
  Vector3 ClosestPointOnBounds(const Vector3& p) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  Collider() = default;
  friend class physics_detail::World;
  physics_detail::ColliderRec* rec_ = nullptr;
};

class BoxCollider final : public Collider {
  BS_COMPONENT(BoxCollider)

 public:
  Vector3 center;
  Vector3 size{1, 1, 1};
};

class SphereCollider final : public Collider {
  BS_COMPONENT(SphereCollider)

 public:
  Vector3 center;
  float radius = 0.5f;
};

class CapsuleCollider final : public Collider {
  BS_COMPONENT(CapsuleCollider)

 public:
  Vector3 center;
  float radius = 0.5f;
  float height = 2.0f;  // end to end, including both caps
  int direction = 1;    // axis of the capsule: 0 X, 1 Y, 2 Z
};

// A triangle mesh (ground, ramps, walls). Without a rigid body it collides triangle by
// triangle; on a rigid body it takes part as the convex hull of its vertices, since moving
// triangle meshes do not collide reliably.
class MeshCollider final : public Collider {
  BS_COMPONENT(MeshCollider)

 public:
  // Local-space vertices and triangles (three indices each).
  std::vector<Vector3> vertices;
  std::vector<int> triangles;

  void SetMesh(std::vector<Vector3> verts, std::vector<int> tris);
  // Helpers for scenes built in code: a flat rectangle in the XZ plane, facing up, and a box.
  void SetPlane(float sizeX, float sizeZ);
  void SetBox(const Vector3& size);
  // Bumped whenever vertices or triangles are replaced through the setters above; direct
  // edits of the vectors need MarkMeshChanged().
  void MarkMeshChanged() { ++meshVersion_; }
  int meshVersion() const { return meshVersion_; }

 private:
  int meshVersion_ = 0;
};

}  // namespace bs
