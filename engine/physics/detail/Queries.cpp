// Ray casts, sphere casts and overlaps against the world.
#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/detail/World.h"
#include "engine/scene/GameObject.h"

namespace bs::physics_detail {

namespace {

// Far enough for any level, short enough that a float ray keeps millimetre precision.
constexpr float kMaxRay = 1.0e4f;

struct QueryFilter {
  const World* world = nullptr;
  int mask = -1;
  bool hitTriggers = false;
  const ColliderRec* only = nullptr;

  bool Proxy(const btBroadphaseProxy* proxy) const {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    auto* tag = static_cast<const ObjTag*>(o->getUserPointer());
    if (!tag) return false;
    if (tag->kind == ObjTag::kBody) {
      auto* b = static_cast<const BodyRec*>(tag);
      if (b->shapeless) return false;
      return !only || only->body == b;
    }
    auto* c = static_cast<const ColliderRec*>(tag);
    if (only && only != c) return false;
    return hitTriggers || !c->asTrigger;
  }
  bool Accept(const ColliderRec* c) const {
    if (!c) return false;
    if (only) return c == only;
    return world->Accepts(c, mask, hitTriggers);
  }
};

struct RayQuery : btCollisionWorld::RayResultCallback {
  QueryFilter filter;
  bool collectAll = false;
  btVector3 from, to;
  struct Hit {
    float fraction;
    ColliderRec* rec;
    btVector3 normal;
  };
  std::vector<Hit> hits;

  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Proxy(proxy); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderRec* c = filter.world->Resolve(r.m_collisionObject, child);
    if (!filter.Accept(c)) return m_closestHitFraction;
    btVector3 n = normalInWorld
                      ? r.m_hitNormalLocal
                      : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    float f = static_cast<float>(r.m_hitFraction);
    if (collectAll) {
      hits.push_back({f, c, n});
      m_collisionObject = r.m_collisionObject;
      return m_closestHitFraction;
    }
    if (f >= m_closestHitFraction && !hits.empty()) return m_closestHitFraction;
    hits.assign(1, {f, c, n});
    m_closestHitFraction = f;
    m_collisionObject = r.m_collisionObject;
    return f;
  }
};

struct SweepQuery : btCollisionWorld::ConvexResultCallback {
  QueryFilter filter;
  ColliderRec* rec = nullptr;
  btVector3 point, normal;

  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Proxy(proxy); }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
    // A shape the sphere starts inside is no hit.
    if (r.m_hitFraction <= btScalar(1e-6)) return m_closestHitFraction;
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderRec* c = filter.world->Resolve(r.m_hitCollisionObject, child);
    if (!filter.Accept(c)) return m_closestHitFraction;
    if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    rec = c;
    point = r.m_hitPointLocal;
    normal = normalInWorld
                 ? r.m_hitNormalLocal
                 : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    return r.m_hitFraction;
  }
};

struct OverlapQuery : btCollisionWorld::ContactResultCallback {
  QueryFilter filter;
  const btCollisionObject* probe = nullptr;
  std::vector<ColliderRec*> found;

  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Proxy(proxy); }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                           const btCollisionObjectWrapper* w1, int, int i1) override {
    if (cp.getDistance() > 0) return 0;
    bool firstIsProbe = w0->getCollisionObject() == probe;
    const btCollisionObject* other =
        firstIsProbe ? w1->getCollisionObject() : w0->getCollisionObject();
    ColliderRec* c = filter.world->Resolve(other, firstIsProbe ? i1 : i0);
    if (!filter.Accept(c)) return 0;
    if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    return 0;
  }
};

RaycastHit MakeHit(ColliderRec* c, const btVector3& point, const btVector3& normal,
                   float distance) {
  RaycastHit h;
  h.point = FromBt(point);
  h.normal = FromBt(normal.length2() > 0 ? normal.normalized() : normal);
  h.distance = distance;
  h.collider = c->col;
  return h;
}

}  // namespace

bool World::Accepts(const ColliderRec* c, int mask, bool hitTriggers) const {
  if (!c || !c->col || c->wheel) return false;
  if (c->asTrigger && !hitTriggers) return false;
  int layer = LayerOf(c);
  return (static_cast<unsigned>(mask) >> layer) & 1u;
}

bool World::Raycast(const Vector3& origin, const Vector3& dir, float maxDistance, int mask,
                    QueryTriggerInteraction q, RaycastHit* hit, std::vector<RaycastHit>* all,
                    const ColliderRec* only) {
  Sync();
  Vector3 d = dir.normalized();
  if (d.sqrMagnitude() == 0 || !(maxDistance > 0)) return false;
  float len = std::min(maxDistance, kMaxRay);
  RayQuery rq;
  rq.filter = {this, mask,
               q == QueryTriggerInteraction::Collide ||
                   (q == QueryTriggerInteraction::UseGlobal && queriesHitTriggers),
               only};
  rq.collectAll = all != nullptr;
  // The default sub-simplex cast is off by millimetres on rotated boxes.
  rq.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  rq.from = ToBt(origin);
  rq.to = ToBt(origin + d * len);
  dynamics_->rayTest(rq.from, rq.to, rq);
  if (rq.hits.empty()) return false;
  std::stable_sort(rq.hits.begin(), rq.hits.end(),
                   [](const RayQuery::Hit& a, const RayQuery::Hit& b) {
                     if (a.fraction != b.fraction) return a.fraction < b.fraction;
                     return a.rec->seq < b.rec->seq;
                   });
  auto toHit = [&](const RayQuery::Hit& h) {
    btVector3 p = rq.from.lerp(rq.to, h.fraction);
    return MakeHit(h.rec, p, h.normal, h.fraction * len);
  };
  if (!all && len > 100.0f && rq.hits.front().fraction * len + 1.0f < len * 0.5f) {
    // The fraction of a very long ray is coarse: cast again just past the hit for the exact
    // point.
    return Raycast(origin, d, rq.hits.front().fraction * len + 1.0f, mask, q, hit, nullptr, only);
  }
  if (hit) *hit = toHit(rq.hits.front());
  if (all) {
    all->clear();
    for (const auto& h : rq.hits) all->push_back(toHit(h));
  }
  return true;
}

bool World::SphereCast(const Vector3& origin, float radius, const Vector3& dir, float maxDistance,
                       int mask, QueryTriggerInteraction q, RaycastHit* hit) {
  Sync();
  Vector3 d = dir.normalized();
  if (d.sqrMagnitude() == 0 || !(maxDistance > 0) || !(radius > 0)) return false;
  float len = std::min(maxDistance, kMaxRay);
  btSphereShape sphere(radius);
  SweepQuery sq;
  sq.filter = {this, mask,
               q == QueryTriggerInteraction::Collide ||
                   (q == QueryTriggerInteraction::UseGlobal && queriesHitTriggers),
               nullptr};
  btTransform from(btQuaternion::getIdentity(), ToBt(origin));
  btTransform to(btQuaternion::getIdentity(), ToBt(origin + d * len));
  dynamics_->convexSweepTest(&sphere, from, to, sq);
  if (!sq.rec) return false;
  if (hit)
    *hit = MakeHit(sq.rec, sq.point, sq.normal, static_cast<float>(sq.m_closestHitFraction) * len);
  return true;
}

std::vector<Collider*> World::OverlapSphere(const Vector3& center, float r, int mask,
                                            QueryTriggerInteraction q) {
  Sync();
  std::vector<Collider*> out;
  if (!(r > 0)) return out;
  btSphereShape sphere(r);
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
  OverlapQuery oq;
  oq.filter = {this, mask,
               q == QueryTriggerInteraction::Collide ||
                   (q == QueryTriggerInteraction::UseGlobal && queriesHitTriggers),
               nullptr};
  oq.probe = &probe;
  dynamics_->contactTest(&probe, oq);
  std::sort(oq.found.begin(), oq.found.end(),
            [](const ColliderRec* a, const ColliderRec* b) { return a->seq < b->seq; });
  for (ColliderRec* c : oq.found) out.push_back(c->col);
  return out;
}

}  // namespace bs::physics_detail
