/*
 * Ties collider components to the physics world. Enabling adds a collider to the current world,
 * and disabling or destroying it takes it out through rec_, the record it shares with that world.
 * Queries go through the same record, with bounds() syncing the world before it reads a pose. The
 * mesh setters touch only local data and raise a version number.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/data/Registry.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/World.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace bs {

using physics_detail::FromBt;
using physics_detail::World;

BS_REGISTER_COMPONENT(Collider) {
  r.Field("isTrigger", &Collider::isTrigger);
  r.Field("friction", &Collider::friction);
  r.Field("bounciness", &Collider::bounciness);
}
BS_REGISTER_COMPONENT(BoxCollider) {
  r.Base<Collider>("Collider");
  r.Field("center", &BoxCollider::center);
  r.Field("size", &BoxCollider::size);
}
BS_REGISTER_COMPONENT(SphereCollider) {
  r.Base<Collider>("Collider");
  r.Field("center", &SphereCollider::center);
  r.Field("radius", &SphereCollider::radius);
}
BS_REGISTER_COMPONENT(CapsuleCollider) {
  r.Base<Collider>("Collider");
  r.Field("center", &CapsuleCollider::center);
  r.Field("radius", &CapsuleCollider::radius);
  r.Field("height", &CapsuleCollider::height);
  r.Field("direction", &CapsuleCollider::direction);
}
BS_REGISTER_COMPONENT(MeshCollider) {
  r.Base<Collider>("Collider");
  r.Field("vertices", &MeshCollider::vertices);
  r.Field("triangles", &MeshCollider::triangles);
}

Collider::~Collider() {
  if (rec_) rec_->world->RemoveCollider(this);
}

void Collider::OnEnable() {
  World::Current().AddCollider(this);
}
void Collider::OnDisable() {
  // Uses the record's own world and not World::Current(), so the collider leaves the world it
  // joined.
  if (rec_) rec_->world->RemoveCollider(this);
}
void Collider::OnDestroy() {
  if (rec_) rec_->world->RemoveCollider(this);
}

Rigidbody* Collider::attachedRigidbody() const {
  if (rec_) {
    // The world settles attachments at its next sync; a body found above already counts.
    if (rec_->body && !rec_->attachDirty) return rec_->body->rb;
  }
  // Without a settled body, the hierarchy answers. A disabled body found here counts as none, and
  // the search does not go on past it.
  Rigidbody* rb = GetComponentInParent<Rigidbody>();
  return rb && rb->isActiveAndEnabled() ? rb : nullptr;
}

Bounds Collider::bounds() const {
  Bounds b;
  b.center = transform()->position();
  if (!rec_) return b;
  rec_->world->Sync();
  // Tests rec_ again because the sync may have changed it. With no shape in the world, the result
  // is just centred on the transform.
  if (!rec_ || !rec_->shape || !rec_->inWorld) return b;
  btTransform pose;
  if (rec_->object) {
    pose = rec_->object->getWorldTransform();
  } else if (rec_->body) {
    // A collider without its own object is part of its body, so the poses are chained: an
    // unrotated body at x 10 and a local x of 2 give 12.
    pose = rec_->body->body->getWorldTransform() * rec_->local;
  } else {
    return b;
  }
  btVector3 mn, mx;
  rec_->shape->getAabb(pose, mn, mx);
  b.center = FromBt((mn + mx) * 0.5f);
  b.extents = FromBt((mx - mn) * 0.5f);
  return b;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
  if (!rec_) return false;
  // All layers and triggers are let in, so neither the collider's layer nor isTrigger can hide it;
  // rec_ limits the cast to this collider.
  return rec_->world->Raycast(ray.origin, ray.direction, maxDistance, Physics::kAllLayers,
                              QueryTriggerInteraction::Collide, &hit, nullptr, rec_);
}

Vector3 Collider::ClosestPointOnBounds(const Vector3& p) const {
  Bounds b = bounds();
  // Clamps each axis to the box, so a point inside comes back unchanged.
  return Vector3::Min(Vector3::Max(p, b.min()), b.max());
}

void MeshCollider::SetMesh(std::vector<Vector3> verts, std::vector<int> tris) {
  vertices = std::move(verts);
  triangles = std::move(tris);
  ++meshVersion_;
}

void MeshCollider::SetPlane(float sizeX, float sizeZ) {
  // For corners a, b, c the cross product (b - a) x (c - a) points to +Y; swapping two indices
  // would turn the face down.
  float hx = sizeX * 0.5f, hz = sizeZ * 0.5f;
  // Wound so the face points up in this engine's left-handed frame.
  SetMesh({{-hx, 0, -hz}, {-hx, 0, hz}, {hx, 0, hz}, {hx, 0, -hz}}, {0, 1, 2, 0, 2, 3});
}

void MeshCollider::SetBox(const Vector3& size) {
  Vector3 h = size * 0.5f;
  std::vector<Vector3> v = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z},
                            {-h.x, h.y, -h.z},  {-h.x, -h.y, h.z}, {h.x, -h.y, h.z},
                            {h.x, h.y, h.z},    {-h.x, h.y, h.z}};
  // Two triangles per side, wound as in SetPlane so that every face points outwards. Corners 0 to
  // 3 are at -Z and 4 to 7 at +Z.
  std::vector<int> t = {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                        3, 7, 6, 3, 6, 2, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5};
  SetMesh(std::move(v), std::move(t));
}

}  // namespace bs
