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

// Filters in two stages. Proxy sees a whole collision object and rejects what can be ruled out
// cheaply; Accept judges the single collider once a hit has been resolved to it.
struct QueryFilter {
  const World* world = nullptr;
  int mask = -1;
  bool hitTriggers = false;
  const ColliderRec* only = nullptr;

  bool Proxy(const btBroadphaseProxy* proxy) const {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    auto* tag = static_cast<const ObjTag*>(o->getUserPointer());
    if (!tag) return false;
    // A body's shape can hold several colliders with different layers and trigger flags, so those
    // cannot be decided here and are left to Accept.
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
    // A query aimed at one collider skips the layer mask and the trigger and wheel tests.
    if (only) return c == only;
    return world->Accepts(c, mask, hitTriggers);
  }
};

// Gathers ray hits in one of two ways. For the closest hit it keeps one entry and shrinks
// m_closestHitFraction, which prunes the rest of the cast; for all hits it leaves the fraction
// alone so that farther colliders still report.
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
    // For compound shapes this field carries the child index, which Resolve needs to find the
    // collider within the body; -1 means there is none.
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderRec* c = filter.world->Resolve(r.m_collisionObject, child);
    // Returning the unchanged fraction lets the ray pass through a rejected collider and reach
    // what lies behind it.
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

// Keeps the nearest accepted contact of a swept shape. A null rec after the sweep means a miss.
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

// Gathers the colliders that touch a probe object, each once however many contact points it
// yields.
struct OverlapQuery : btCollisionWorld::ContactResultCallback {
  QueryFilter filter;
  const btCollisionObject* probe = nullptr;
  std::vector<ColliderRec*> found;

  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Proxy(proxy); }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                           const btCollisionObjectWrapper* w1, int, int i1) override {
    // Bullet may also report points that are near but still apart; a positive distance is such a
    // gap and no overlap.
    if (cp.getDistance() > 0) return 0;
    // The probe can arrive as either of the two objects, so the other one and its matching child
    // index are picked by comparison.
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
  // A zero-length normal is passed on as it is, since normalising it would divide by zero.
  h.normal = FromBt(normal.length2() > 0 ? normal.normalized() : normal);
  h.distance = distance;
  h.collider = c->col;
  return h;
}

}  // namespace

namespace {

// Exact ray against an oriented box; Bullet's iterative cast misses or drifts on large boxes
// (a ground slab), which made wheels lose the ground at speed. A ray that starts inside gets
// no hit, as with every other shape.
bool RayBox(const btTransform& pose, const btVector3& h, const btVector3& from, const btVector3& to,
            btScalar& fraction, btVector3& normal) {
  // Slab test in the box's own frame: the ray is inside the box where its spans between the three
  // pairs of faces overlap. With half extent 1 on x and a ray from x = -3 to 3, d is 6, so it
  // enters at 2/6 and leaves at 4/6. The fraction is then 1/3 and the local normal (-1, 0, 0).
  btTransform inv = pose.inverse();
  btVector3 a = inv * from, b = inv * to;
  btVector3 d = b - a;
  btScalar tMin = 0, tMax = 1;
  int axis = -1;
  btScalar sign = 0;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to this pair of faces either lies between them for its whole length or misses
    // the box; dividing by d would be meaningless.
    if (std::fabs(d[i]) < btScalar(1e-12)) {
      if (a[i] < -h[i] || a[i] > h[i]) return false;
      continue;
    }
    btScalar t1 = (-h[i] - a[i]) / d[i], t2 = (h[i] - a[i]) / d[i];
    // Moving in the positive direction the ray enters by the negative face, so the normal is -1;
    // if the two distances come out swapped it entered by the positive one.
    btScalar s = -1;
    if (t1 > t2) {
      std::swap(t1, t2);
      s = 1;
    }
    if (t1 > tMin) {
      tMin = t1;
      axis = i;
      sign = s;
    }
    // The nearest exit bounds the span. A box behind the start has a negative exit, which falls
    // below tMin, and is rejected here.
    tMax = std::min(tMax, t2);
    if (tMin > tMax) return false;
  }
  // No axis was recorded because no entry lies ahead of the start: the ray begins inside the box.
  if (axis < 0) return false;
  btVector3 n(0, 0, 0);
  n[axis] = sign;
  fraction = tMin;
  normal = pose.getBasis() * n;
  return true;
}

// Passes a compound child's index on to the real callback, as Bullet does for compounds.
struct ChildIndexAdder : btCollisionWorld::RayResultCallback {
  btCollisionWorld::RayResultCallback* user;
  int child;
  ChildIndexAdder(btCollisionWorld::RayResultCallback* u, int i) : user(u), child(i) {
    // Starting from the real callback's fraction and flags lets Bullet prune against hits already
    // found and use the same cast method for the child.
    m_closestHitFraction = u->m_closestHitFraction;
    m_flags = u->m_flags;
  }
  bool needsCollision(btBroadphaseProxy*) const override { return true; }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool inWorld) override {
    btCollisionWorld::LocalShapeInfo info;
    info.m_shapePart = -1;
    info.m_triangleIndex = child;
    // The info lives on this stack frame, which is enough as the result is consumed by the call
    // just below.
    if (!r.m_localShapeInfo) r.m_localShapeInfo = &info;
    btScalar res = user->addSingleResult(r, inWorld);
    // The real callback may have accepted or refused the hit; copying its fraction back keeps the
    // pruning of both in step.
    m_closestHitFraction = user->m_closestHitFraction;
    return res;
  }
};

void RayShape(const btTransform& fromT, const btTransform& toT, const btCollisionObject* obj,
              const btCollisionShape* shape, const btTransform& pose, int child,
              btCollisionWorld::RayResultCallback& cb) {
  // Boxes take the exact test and other shapes go to Bullet. The child index is -1 for a shape
  // that is not part of a compound.
  if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
    btScalar f;
    btVector3 n;
    auto* box = static_cast<const btBoxShape*>(shape);
    if (!RayBox(pose, box->getHalfExtentsWithMargin(), fromT.getOrigin(), toT.getOrigin(), f, n))
      return;
    // RayBox knows nothing of earlier hits, so a box no nearer than the closest one is dropped
    // here.
    if (f >= cb.m_closestHitFraction) return;
    btCollisionWorld::LocalShapeInfo info;
    info.m_shapePart = -1;
    info.m_triangleIndex = child;
    btCollisionWorld::LocalRayResult r(obj, child >= 0 ? &info : nullptr, n, f);
    // RayBox has already turned the normal into world space, hence the true.
    cb.addSingleResult(r, true);
    return;
  }
  if (child >= 0) {
    ChildIndexAdder adder(&cb, child);
    btCollisionWorld::rayTestSingle(fromT, toT, const_cast<btCollisionObject*>(obj), shape, pose,
                                    adder);
  } else {
    btCollisionWorld::rayTestSingle(fromT, toT, const_cast<btCollisionObject*>(obj), shape, pose,
                                    cb);
  }
}

// Visits the objects whose bounds the ray crosses and tests their shapes one by one, so that
// compound children also reach RayShape and its exact box test.
struct RayWalker : btBroadphaseRayCallback {
  btTransform fromT, toT;
  btCollisionWorld::RayResultCallback* cb;
  RayWalker(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback* c)
      : cb(c) {
    fromT.setIdentity();
    fromT.setOrigin(from);
    toT.setIdentity();
    toT.setOrigin(to);
    btVector3 dir = (to - from).normalized();
    for (int i = 0; i < 3; ++i) {
      // A zero component would divide by zero, so a very large inverse stands for "parallel to
      // this axis".
      m_rayDirectionInverse[i] = dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
    // With a unit direction this is the length of the ray, the limit for the broadphase walk.
    m_lambda_max = dir.dot(to - from);
  }
  bool process(const btBroadphaseProxy* proxy) override {
    // Nothing can be nearer than a hit at the very start, so the remaining objects are skipped.
    if (cb->m_closestHitFraction == btScalar(0)) return false;
    auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (!cb->needsCollision(const_cast<btBroadphaseProxy*>(proxy))) return true;
    const btCollisionShape* shape = obj->getCollisionShape();
    const btTransform& pose = obj->getWorldTransform();
    if (shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
      auto* compound = static_cast<const btCompoundShape*>(shape);
      // Children are placed relative to the compound, so the two transforms are multiplied in this
      // order to get the world pose. The loop index becomes the child index that Resolve receives
      // later.
      for (int i = 0; i < compound->getNumChildShapes(); ++i)
        RayShape(fromT, toT, obj, compound->getChildShape(i), pose * compound->getChildTransform(i),
                 i, *cb);
    } else {
      RayShape(fromT, toT, obj, shape, pose, -1, *cb);
    }
    return true;
  }
};

}  // namespace

void World::RayTest(const btVector3& from, const btVector3& to,
                    btCollisionWorld::RayResultCallback& cb) const {
  RayWalker walker(from, to, &cb);
  broadphase_->rayTest(from, to, walker);
}

bool World::Accepts(const ColliderRec* c, int mask, bool hitTriggers) const {
  // Wheels are left out of mask-based queries altogether.
  if (!c || !c->col || c->wheel) return false;
  if (c->asTrigger && !hitTriggers) return false;
  int layer = LayerOf(c);
  // The mask is shifted as unsigned so that -1 works as "all bits set". With ~(1 << 2), layer 2
  // gives 0 and is refused, while layer 3 gives 1.
  return (static_cast<unsigned>(mask) >> layer) & 1u;
}

bool World::Raycast(const Vector3& origin, const Vector3& dir, float maxDistance, int mask,
                    QueryTriggerInteraction q, RaycastHit* hit, std::vector<RaycastHit>* all,
                    const ColliderRec* only) {
  // Brings the world up to date before the cast, so the ray meets colliders where game code has
  // put them.
  Sync(false);
  Vector3 d = dir.normalized();
  // Written as a negated comparison so that a NaN distance is refused along with zero and negative
  // ones.
  if (d.sqrMagnitude() == 0 || !(maxDistance > 0)) return false;
  // An infinite distance has no end point to cast to, so it is cut to kMaxRay; nothing beyond that
  // is found.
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
  RayTest(rq.from, rq.to, rq);
  if (rq.hits.empty()) return false;
  // Hits at the same fraction are ordered by seq, which makes the result independent of the order
  // in which the broadphase visited them.
  std::stable_sort(rq.hits.begin(), rq.hits.end(),
                   [](const RayQuery::Hit& a, const RayQuery::Hit& b) {
                     if (a.fraction != b.fraction) return a.fraction < b.fraction;
                     return a.rec->seq < b.rec->seq;
                   });
  auto toHit = [&](const RayQuery::Hit& h) {
    btVector3 p = rq.from.lerp(rq.to, h.fraction);
    return MakeHit(h.rec, p, h.normal, h.fraction * len);
  };
  // With a length of 10000 and a hit at fraction 0.002, about 20 units away, the second cast is
  // only 21 long. The new length is less than half the old one, so the recursion ends. Collecting
  // all hits skips this, as a shorter ray would lose the farther ones.
  if (!all && len > 100.0f && rq.hits.front().fraction * len + 1.0f < len * 0.5f) {
    // The fraction of a very long ray is coarse: cast again just past the hit for the exact
    // point.
    return Raycast(origin, d, rq.hits.front().fraction * len + 1.0f, mask, q, hit, nullptr, only);
  }
  if (hit) *hit = toHit(rq.hits.front());
  if (all) {
    // Old contents are cleared only when there is a hit; on a miss the caller's list stays as it
    // was.
    all->clear();
    for (const auto& h : rq.hits) all->push_back(toHit(h));
  }
  return true;
}

bool World::SphereCast(const Vector3& origin, float radius, const Vector3& dir, float maxDistance,
                       int mask, QueryTriggerInteraction q, RaycastHit* hit) {
  Sync(false);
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
  // The sweep tests the sphere's whole path, so the fraction tells how far its centre travels
  // before contact. A sphere of radius 0.5 facing a wall 10 away reports a distance of about 9.5.
  dynamics_->convexSweepTest(&sphere, from, to, sq);
  if (!sq.rec) return false;
  if (hit)
    *hit = MakeHit(sq.rec, sq.point, sq.normal, static_cast<float>(sq.m_closestHitFraction) * len);
  return true;
}

std::vector<Collider*> World::OverlapSphere(const Vector3& center, float r, int mask,
                                            QueryTriggerInteraction q) {
  Sync(false);
  std::vector<Collider*> out;
  // An empty, negative or NaN radius finds nothing.
  if (!(r > 0)) return out;
  btSphereShape sphere(r);
  // The probe is a temporary object that never joins the world; it and its shape only have to
  // outlive the contact test.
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
  // Contacts come in whatever order Bullet finds them, so sorting by seq gives callers a
  // repeatable order.
  std::sort(oq.found.begin(), oq.found.end(),
            [](const ColliderRec* a, const ColliderRec* b) { return a->seq < b->seq; });
  for (ColliderRec* c : oq.found) out.push_back(c->col);
  return out;
}

}  // namespace bs::physics_detail
