/*
 * Static front for the physics world: the calls fetch World::Current() afresh and hand the work to
 * it, so no state is kept here and a change of current world takes effect on the next call. The
 * query variants end in the World methods of the same kind and differ in which output pointers
 * they pass. A hit's accessors go through its collider pointer, so they belong to the short span
 * in which that pointer is valid.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/World.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace bs {

using physics_detail::World;

// A default-built hit, such as one left untouched by a ray that missed, has no collider; this and
// the next two accessors then give null.
Rigidbody* RaycastHit::rigidbody() const {
  return collider ? collider->attachedRigidbody() : nullptr;
}
Transform* RaycastHit::transform() const {
  return collider ? collider->transform() : nullptr;
}
GameObject* RaycastHit::gameObject() const {
  return collider ? collider->gameObject() : nullptr;
}

Vector3 Physics::gravity() {
  return World::Current().gravity();
}
void Physics::SetGravity(const Vector3& g) {
  World::Current().SetGravity(g);
}
bool Physics::queriesHitTriggers() {
  return World::Current().queriesHitTriggers;
}
void Physics::SetQueriesHitTriggers(bool hit) {
  World::Current().queriesHitTriggers = hit;
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  World::Current().IgnoreLayerCollision(layer1, layer2, ignore);
}
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  // The world answers "do they collide", this call answers "are they ignored", hence the negation.
  return !World::Current().LayersCollide(layer1, layer2);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      int layerMask, QueryTriggerInteraction q) {
  // With both outputs null the caller learns only whether something was hit.
  return World::Current().Raycast(origin, direction, maxDistance, layerMask, q, nullptr, nullptr);
}
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance, int layerMask, QueryTriggerInteraction q) {
  return World::Current().Raycast(origin, direction, maxDistance, layerMask, q, &hit, nullptr);
}
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction q) {
  return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, q);
}
std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask,
                                            QueryTriggerInteraction q) {
  std::vector<RaycastHit> all;
  // Passing a list makes the world collect hits instead of keeping the closest. The return value
  // can be dropped because a miss leaves the list empty.
  World::Current().Raycast(origin, direction, maxDistance, layerMask, q, nullptr, &all);
  return all;
}
bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                         RaycastHit& hit, float maxDistance, int layerMask,
                         QueryTriggerInteraction q) {
  return World::Current().SphereCast(origin, radius, direction, maxDistance, layerMask, q, &hit);
}
std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                              QueryTriggerInteraction q) {
  return World::Current().OverlapSphere(center, radius, layerMask, q);
}

void Physics::SyncTransforms() {
  World::Current().Sync();
}

Physics::StepStats Physics::stepStats() {
  return World::Current().stats;
}

}  // namespace bs
