/*
 * Mirrors the scene's rigid bodies and colliders into a Bullet world, steps it, and turns the
 * result back into poses and contact events. Adding a component makes a record and sets dirty
 * flags; Sync later attaches colliders to bodies, builds shapes and rebuilds bodies, in that
 * order, since each stage reads what the one before settled. FixedStep runs a full Sync, the
 * wheels, Bullet, then WriteBack. AfterFixedStep compares the contacts with the pairs it remembers
 * and sends the events. Version numbers kept in the records tell a pose written here from one set
 * by game code.
 */
#include "engine/physics/detail/World.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace bs::physics_detail {

namespace {

// Broadphase groups. Rays and sweeps decide by their own filter, so these only keep pairs that
// can never matter (static against static, kinematic against static) out of the pair cache.
constexpr int kGroupDynamic = btBroadphaseProxy::DefaultFilter;
constexpr int kGroupStatic = btBroadphaseProxy::StaticFilter;
constexpr int kGroupKinematic = btBroadphaseProxy::KinematicFilter;
constexpr int kGroupTrigger = btBroadphaseProxy::SensorTrigger;
constexpr int kMaskDynamic = btBroadphaseProxy::AllFilter;
constexpr int kMaskStatic = kGroupDynamic | kGroupTrigger;
// PairFilter needs both sides to accept, so with kGroupKinematic absent here two kinematic bodies
// never pair with each other, while a trigger still pairs with either.
constexpr int kMaskKinematic = kGroupDynamic | kGroupTrigger;
constexpr int kMaskTrigger = kGroupDynamic | kGroupStatic | kGroupKinematic | kGroupTrigger;

// BuildShape stores a ColliderRec* in the shape, whereas collision objects store an ObjTag*. The
// void pointer has to be cast back to the type it was stored as, so the two kinds of user pointer
// must not be read the same way. A body's placeholder sphere has no record and gives null.
const ColliderRec* ShapeRec(const btCollisionShape* s) {
  return s ? static_cast<const ColliderRec*>(s->getUserPointer()) : nullptr;
}

// Per child pair of a compound: the layer collision matrix, and a body's own parts never meet.
bool ChildPairFilter(const btCollisionShape* a, const btCollisionShape* b) {
  const ColliderRec* ca = ShapeRec(a);
  const ColliderRec* cb = ShapeRec(b);
  // A shape without a record has no layer or body to judge by, so the pair goes through.
  if (!ca || !cb) return true;
  if (ca->body && ca->body == cb->body) return false;
  return ca->world->LayersCollide(ca->world->LayerOf(ca), cb->world->LayerOf(cb));
}

// Gives the body behind either kind of object: the record itself for a rigid body, the owner for a
// trigger riding on one, and null for a static collider.
BodyRec* BodyOf(const btCollisionObject* o) {
  auto* tag = static_cast<ObjTag*>(o->getUserPointer());
  if (!tag) return nullptr;
  if (tag->kind == ObjTag::kBody) return static_cast<BodyRec*>(tag);
  return static_cast<ColliderRec*>(tag)->body;
}

// Null for a rigid body on purpose: its compound can hold colliders on different layers, so no
// single record could speak for it.
ColliderRec* SingleOf(const btCollisionObject* o) {
  auto* tag = static_cast<ObjTag*>(o->getUserPointer());
  return tag && tag->kind == ObjTag::kCollider ? static_cast<ColliderRec*>(tag) : nullptr;
}

// Pairs that can produce neither contacts nor trigger reports stay out of the pair cache:
// nothing with a rigid body on neither side, a body against the triggers riding on it, and
// shapeless bodies.
struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    // The default Bullet test, repeated because an installed overlap callback replaces it.
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
      return false;
    auto* o0 = static_cast<btCollisionObject*>(p0->m_clientObject);
    auto* o1 = static_cast<btCollisionObject*>(p1->m_clientObject);
    BodyRec* b0 = BodyOf(o0);
    BodyRec* b1 = BodyOf(o1);
    if (!b0 && !b1) return false;
    if (b0 && b0 == b1) return false;
    auto* t0 = static_cast<ObjTag*>(o0->getUserPointer());
    auto* t1 = static_cast<ObjTag*>(o1->getUserPointer());
    if (t0 && t0->kind == ObjTag::kBody && static_cast<BodyRec*>(t0)->shapeless) return false;
    if (t1 && t1->kind == ObjTag::kBody && static_cast<BodyRec*>(t1)->shapeless) return false;
    return true;
  }
};

// Layers of two single-shape objects are checked here, every step, so a layer change made by
// game code takes effect at once. Compound children go through ChildPairFilter.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                  const btDispatcherInfo& info) {
  auto* o0 = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  auto* o1 = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  ColliderRec* c0 = SingleOf(o0);
  ColliderRec* c1 = SingleOf(o1);
  // When one side is a rigid body its record is null here and the pair goes on to the child
  // filter, which knows the layer of each part.
  if (c0 && c1 && !c0->world->LayersCollide(c0->world->LayerOf(c0), c1->world->LayerOf(c1))) return;
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

btTransform MakeTransform(const Vector3& p, const Quaternion& q) {
  return btTransform(ToBt(q.normalized()), ToBt(p));
}

Vector3 AbsScale(const Vector3& s) {
  return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

// Weight of a solid when RebuildBody averages the centre of mass: the volume of its unrotated
// bounding box, not of the shape itself. A sphere of radius 0.5 counts as 1, not about 0.52. The
// lower limit keeps a very thin shape from weighing nothing.
float Volume(const ColliderRec& c) {
  if (!c.shape) return 0;
  btVector3 mn, mx;
  c.shape->getAabb(btTransform::getIdentity(), mn, mx);
  btVector3 d = mx - mn;
  return std::max(1e-6f, static_cast<float>(d.x() * d.y() * d.z()));
}

// Drag as game code sets it (velocity lost per second, applied as v / (1 + drag·dt)) turned into
// Bullet's damping factor (v · (1 − d)^dt).
float DampingFor(float drag, float dt) {
  if (drag <= 0 || dt <= 0) return 0;
  // With drag 1 and dt 0.02 one step keeps 1 / 1.02 = 0.9804 of the speed. Over the 50 steps of a
  // second that is 0.3715, so the factor is 0.6285, and Bullet's (1 - 0.6285)^0.02 gives 0.9804
  // again. The result depends on dt, which is why ConfigureBody also compares the step length.
  float perStep = 1.0f / (1.0f + drag * dt);
  return Mathf::Clamp(1.0f - std::pow(perStep, 1.0f / dt), 0.0f, 1.0f);
}

}  // namespace

World::World() {
  // One word per layer with one bit per other layer; all bits set means that every pair of layers
  // collides at first.
  layerMatrix_.fill(0xFFFFFFFFu);
  config_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
  dispatcher_->setNearCallback(&NearCallback);
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  dynamics_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                        solver_.get(), config_.get());
  dynamics_->setGravity(ToBt(gravity_));
  filter_ = std::make_unique<PairFilter>();
  dynamics_->getPairCache()->setOverlapFilterCallback(filter_.get());
  // Statics and triggers that game code moves get their boxes refreshed when they move.
  dynamics_->setForceUpdateAllAabbs(false);
  // A plain function that reads only per-world data through the shapes' records.
  gCompoundChildShapePairCallback = &ChildPairFilter;
  gCompoundCompoundChildShapePairCallback = &ChildPairFilter;
}

World::~World() {
  Unlink();
}

// Clears the back pointers in the components as well, because these may outlive the world and
// would otherwise point at freed records. No exit events are sent for the pairs dropped here.
void World::Unlink() {
  // Bullet objects go before the shapes they use.
  for (auto& c : colliders_) {
    if (c->object && c->inWorld) dynamics_->removeCollisionObject(c->object.get());
    if (c->col) c->col->rec_ = nullptr;
  }
  for (auto& b : bodies_) {
    if (b->inWorld) dynamics_->removeRigidBody(b->body.get());
    if (b->rb) b->rb->rec_ = nullptr;
  }
  pairs_.clear();
  bodies_.clear();
  colliders_.clear();
}

float World::fixedDelta() const {
  return Time::fixedDeltaTime();
}

// Read from the game object at each call and not cached, so a layer change needs no notice to this
// class.
int World::LayerOf(const ColliderRec* c) const {
  return c && c->col ? c->col->gameObject()->layer() : 0;
}

void World::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) {
    Log::Warning("IgnoreLayerCollision: layer out of range");
    return;
  }
  if (ignore) {
    // The matrix is kept symmetric, so the order of the two layers in a lookup doesn't matter.
    // Ignoring 3 and 8 clears bit 8 of row 3 and bit 3 of row 8.
    layerMatrix_[a] &= ~(1u << b);
    layerMatrix_[b] &= ~(1u << a);
  } else {
    layerMatrix_[a] |= 1u << b;
    layerMatrix_[b] |= 1u << a;
  }
  // Pairs already in the cache are filtered per step; wake everything so contacts refresh.
  for (auto& body : bodies_)
    if (body->inWorld) WakeBody(*body);
}

void World::SetGravity(const Vector3& g) {
  gravity_ = g;
  dynamics_->setGravity(ToBt(g));
  for (auto& b : bodies_) {
    // Makes the next full Sync go through all of ConfigureBody, which hands the new value to the
    // body.
    b->configured = false;  // gravity is per body
    if (b->inWorld) WakeBody(*b);
  }
}

// Wakes the sleeping dynamic bodies whose boxes meet the given box. Bullet leaves a sleeping body
// where it is when its support is taken away, so code that removes or moves something solid calls
// this with the box it had before.
void World::WakeTouching(const btVector3& mn, const btVector3& mx) {
  btVector3 margin(0.1f, 0.1f, 0.1f);
  for (auto& bp : bodies_) {
    if (!bp->inWorld || bp->kinematic || bp->body->isActive()) continue;
    btVector3 bmn, bmx;
    bp->body->getAabb(bmn, bmx);
    // A resting body can sit a little above its support, so an exact box test could miss it; the
    // box is widened by 0.1 on each side.
    if (TestAabbAgainstAabb2(mn - margin, mx + margin, bmn, bmx)) WakeBody(*bp);
  }
}

void World::WakeBody(BodyRec& b) {
  if (b.body && !b.kinematic) b.body->activate(true);
}

// --- Registration -------------------------------------------------------------------------

void World::AddBody(Rigidbody* rb) {
  // Adding twice does nothing. The new body is not put into Bullet's world here; RebuildBody does
  // that once the colliders have been attached.
  if (rb->rec_) return;
  auto rec = std::make_unique<BodyRec>();
  rec->rb = rb;
  rec->tf = rb->transform();
  rec->world = this;
  rec->seq = nextSeq_++;
  // Bullet needs a shape for every rigid body, and a Rigidbody may have no solid collider. This
  // small sphere stands in, and the shapeless flag keeps it from touching anything.
  rec->placeholder = std::make_unique<btSphereShape>(0.05f);
  btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, rec->placeholder.get(),
                                                btVector3(1, 1, 1));
  rec->body = std::make_unique<btRigidBody>(info);
  rec->body->setUserPointer(static_cast<ObjTag*>(rec.get()));
  // Without this flag Bullet would put the world's gravity on the body when it is added or when
  // the world's gravity changes, overriding a body that has useGravity off.
  rec->body->setFlags(rec->body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  rec->body->setLinearVelocity(ToBt(rb->pendingVelocity_));
  rec->body->setAngularVelocity(ToBt(rb->pendingAngularVelocity_));
  rb->rec_ = rec.get();
  bodies_.push_back(std::move(rec));
  attachDirty_ = true;
}

void World::RemoveBody(Rigidbody* rb) {
  BodyRec* b = rb->rec_;
  if (!b) return;
  // AddBody starts from these values, so a body that is taken out and added again goes on with the
  // speed it had.
  rb->pendingVelocity_ = FromBt(b->body->getLinearVelocity());
  rb->pendingAngularVelocity_ = FromBt(b->body->getAngularVelocity());
  RemoveBodyFromBullet(*b);
  // Its colliders fall back to the next body up, or become static, at the next sync.
  for (auto* list : {&b->solids, &b->triggers, &b->wheels})
    for (ColliderRec* c : *list) {
      // Must run while c->body is still set. It also clears inWorld, and that is what makes Sync
      // handle a solid that finds no other body: null equals null there, so only the false inWorld
      // keeps the collider from being skipped.
      RemoveFromBullet(*c);
      c->body = nullptr;
      c->attachDirty = true;
    }
  rb->rec_ = nullptr;
  bodies_.erase(std::find_if(bodies_.begin(), bodies_.end(),
                             [b](const std::unique_ptr<BodyRec>& p) { return p.get() == b; }));
  attachDirty_ = true;
}

void World::AddCollider(Collider* c) {
  if (c->rec_) return;
  auto rec = std::make_unique<ColliderRec>();
  rec->col = c;
  rec->tf = c->transform();
  rec->world = this;
  rec->seq = nextSeq_++;
  // The type is found once, with dynamic casts, so that the code that runs every step can switch
  // on shapeKind and use static casts.
  rec->wheel = dynamic_cast<WheelCollider*>(c) != nullptr;
  if (rec->wheel)
    rec->shapeKind = ColliderRec::kWheel;
  else if (dynamic_cast<BoxCollider*>(c))
    rec->shapeKind = ColliderRec::kBox;
  else if (dynamic_cast<SphereCollider*>(c))
    rec->shapeKind = ColliderRec::kSphere;
  else if (dynamic_cast<CapsuleCollider*>(c))
    rec->shapeKind = ColliderRec::kCapsule;
  else if (dynamic_cast<MeshCollider*>(c))
    rec->shapeKind = ColliderRec::kMesh;
  c->rec_ = rec.get();
  colliders_.push_back(std::move(rec));
  attachDirty_ = true;
  shapesPending_ = true;
}

void World::RemoveCollider(Collider* c) {
  ColliderRec* r = c->rec_;
  if (!r) return;
  std::vector<Event> exits;
  // The pairs hold raw pointers to this record, so they have to go before it is erased below. The
  // events taken from them name the collider itself, not the record.
  EndPairsOf(r, exits);
  Detach(*r);
  c->rec_ = nullptr;
  colliders_.erase(
      std::find_if(colliders_.begin(), colliders_.end(),
                   [r](const std::unique_ptr<ColliderRec>& p) { return p.get() == r; }));
  // The collider is still alive for the handlers; its record is gone so nothing else fires.
  if (!suppressEvents_) Deliver(exits);
}

// RemoveFromBullet comes first because it still reads c.body. The body's compound goes on listing
// the collider's shape until RebuildBody makes a new one, hence the structureDirty flag.
void World::Detach(ColliderRec& c) {
  RemoveFromBullet(c);
  if (BodyRec* b = c.body) {
    for (auto* list : {&b->solids, &b->triggers, &b->wheels})
      list->erase(std::remove(list->begin(), list->end(), &c), list->end());
    b->structureDirty = true;
  }
  c.body = nullptr;
}

void World::RemoveFromBullet(ColliderRec& c) {
  if (!c.inWorld) return;
  if (c.object) {
    // What rested on it must fall.
    btVector3 mn, mx;
    // The box is taken before the object leaves the world, and the neighbours are woken after it,
    // so that they find nothing left to rest on. A trigger carries nothing and wakes no one.
    c.object->getCollisionShape()->getAabb(c.object->getWorldTransform(), mn, mx);
    dynamics_->removeCollisionObject(c.object.get());
    if (!c.asTrigger) WakeTouching(mn, mx);
  } else if (c.body && c.childIndex >= 0) {
    // A part of a compound is not taken out on its own; the flag has the whole body rebuilt at the
    // next Sync.
    c.body->structureDirty = true;
  }
  c.inWorld = false;
  c.childIndex = -1;
}

void World::RemoveBodyFromBullet(BodyRec& b) {
  if (!b.inWorld) return;
  btVector3 mn, mx;
  b.body->getAabb(mn, mx);
  dynamics_->removeRigidBody(b.body.get());
  WakeTouching(mn, mx);
  b.inWorld = false;
  // Triggers riding on the body have objects of their own and leave with it. They stay in
  // b.triggers, from where RebuildBody adds them again.
  for (ColliderRec* t : b.triggers)
    if (t->inWorld && t->object) {
      dynamics_->removeCollisionObject(t->object.get());
      t->inWorld = false;
    }
}

// --- Shapes -------------------------------------------------------------------------------

void World::UpdateSignature(ColliderRec& c, bool* changed) {
  // Runs for every collider every step: no casts, and the scale only when the pose moved.
  std::array<float, 12> s{};
  Collider* col = c.col;
  Transform* t = c.tf;
  if (t->poseVersion() != c.scaleVersion) {
    c.scaleVersion = t->poseVersion();
    c.scale = AbsScale(t->lossyScale());
  }
  // Everything a rebuild depends on is packed into one array, and slots that a shape does not use
  // stay zero. Friction and bounciness are here too: changing them rebuilds the shape and, for a
  // part of a body, the body, which is how the new values reach Bullet.
  s[0] = col->isTrigger ? 1.0f : 0.0f;
  s[1] = c.scale.x;
  s[2] = c.scale.y;
  s[3] = c.scale.z;
  s[4] = col->friction;
  s[5] = col->bounciness;
  switch (c.shapeKind) {
    case ColliderRec::kBox: {
      auto* b = static_cast<BoxCollider*>(col);
      s[6] = b->size.x, s[7] = b->size.y, s[8] = b->size.z;
      s[9] = b->center.x, s[10] = b->center.y, s[11] = b->center.z;
      break;
    }
    case ColliderRec::kSphere: {
      auto* sp = static_cast<SphereCollider*>(col);
      s[6] = sp->radius;
      s[9] = sp->center.x, s[10] = sp->center.y, s[11] = sp->center.z;
      break;
    }
    case ColliderRec::kCapsule: {
      auto* cap = static_cast<CapsuleCollider*>(col);
      s[6] = cap->radius, s[7] = cap->height, s[8] = static_cast<float>(cap->direction);
      s[9] = cap->center.x, s[10] = cap->center.y, s[11] = cap->center.z;
      break;
    }
    case ColliderRec::kMesh: {
      auto* m = static_cast<MeshCollider*>(col);
      // Editing a vertex in place changes neither count, so only meshVersion can show it.
      s[6] = static_cast<float>(m->meshVersion());
      s[7] = static_cast<float>(m->vertices.size());
      s[8] = static_cast<float>(m->triangles.size());
      s[9] = c.body ? 1.0f : 0.0f;  // convex on a body, triangles without
      break;
    }
    case ColliderRec::kWheel: {
      auto* w = static_cast<WheelCollider*>(col);
      // Only the centre counts, since a wheel has no shape; StepWheels reads radius, springs and
      // friction straight from the collider.
      s[9] = w->center.x, s[10] = w->center.y, s[11] = w->center.z;
      break;
    }
    case ColliderRec::kOther:
      break;
  }
  if (s != c.signature) {
    c.signature = s;
    *changed = true;
  }
}

// Builds the collision shape in world scale, centred on the collider's centre.
bool World::BuildShape(ColliderRec& c) {
  // The shape goes before the mesh, because a triangle mesh shape points into c.mesh. Sync has
  // already called RemoveFromBullet for the collider at this point.
  c.shape.reset();
  c.mesh.reset();
  Collider* col = c.col;
  Vector3 sc = AbsScale(col->transform()->lossyScale());
  if (auto* b = dynamic_cast<BoxCollider*>(col)) {
    // Size and scale are made positive, so mirrored objects get a proper box. Size (2, 1, 4) at
    // scale (1, 3, 1) gives half extents (1, 1.5, 2).
    Vector3 h = Vector3::Scale(AbsScale(b->size), sc) * 0.5f;
    h = Vector3::Max(h, Vector3(1e-3f, 1e-3f, 1e-3f));
    c.shape = std::make_unique<btBoxShape>(ToBt(h));
  } else if (auto* s = dynamic_cast<SphereCollider*>(col)) {
    // A sphere can't be stretched into an ellipsoid, so the largest scale of the three axes sets
    // its radius.
    float r = std::fabs(s->radius) * std::max({sc.x, sc.y, sc.z});
    c.shape = std::make_unique<btSphereShape>(std::max(r, 1e-3f));
  } else if (auto* cap = dynamic_cast<CapsuleCollider*>(col)) {
    int axis = Mathf::Clamp(cap->direction, 0, 2);
    float along = sc[axis];
    // The two axes across the capsule share the larger scale. With direction 1, radius 0.5, height
    // 2 and scale (1, 2, 3), along is 2 and across is 3, so r is 1.5 and h is 4 - 3 = 1. Bullet's
    // height leaves out the round caps, hence the 2r; a capsule shorter than its caps gets 0 and
    // acts as a sphere.
    float across = std::max(sc[(axis + 1) % 3], sc[(axis + 2) % 3]);
    float r = std::max(std::fabs(cap->radius) * across, 1e-3f);
    float h = std::max(std::fabs(cap->height) * along - 2.0f * r, 0.0f);
    if (axis == 0)
      c.shape = std::make_unique<btCapsuleShapeX>(r, h);
    else if (axis == 1)
      c.shape = std::make_unique<btCapsuleShape>(r, h);
    else
      c.shape = std::make_unique<btCapsuleShapeZ>(r, h);
  } else if (auto* m = dynamic_cast<MeshCollider*>(col)) {
    size_t nv = m->vertices.size();
    if (nv == 0 || m->triangles.size() < 3) return false;
    // Bullet's triangle mesh shape is meant for things that do not move, so on a body the vertices
    // become their convex hull: hollows are filled and the triangle list is not used.
    if (c.body) {
      auto hull = std::make_unique<btConvexHullShape>();
      // Passing false puts off the bounds update, which would otherwise run for each point;
      // recalcLocalAabb does it once at the end.
      for (const Vector3& v : m->vertices) hull->addPoint(ToBt(Vector3::Scale(v, sc)), false);
      hull->recalcLocalAabb();
      c.shape = std::move(hull);
    } else {
      c.mesh = std::make_unique<btTriangleMesh>();
      // Indices left over at the end are ignored: seven of them make two triangles.
      for (size_t i = 0; i + 2 < m->triangles.size(); i += 3) {
        int ia = m->triangles[i], ib = m->triangles[i + 1], ic = m->triangles[i + 2];
        if (ia < 0 || ib < 0 || ic < 0 || static_cast<size_t>(ia) >= nv ||
            static_cast<size_t>(ib) >= nv || static_cast<size_t>(ic) >= nv) {
          Log::Warning("MeshCollider on \"" + col->gameObject()->path() +
                       "\": triangle index out of range, triangle skipped");
          continue;
        }
        c.mesh->addTriangle(ToBt(Vector3::Scale(m->vertices[ia], sc)),
                            ToBt(Vector3::Scale(m->vertices[ib], sc)),
                            ToBt(Vector3::Scale(m->vertices[ic], sc)));
      }
      // If every triangle was skipped there is nothing to collide with, and the collider stays out
      // of the world like one with an empty mesh.
      if (c.mesh->getNumTriangles() == 0) return false;
      c.shape = std::make_unique<btBvhTriangleMeshShape>(c.mesh.get(), true);
    }
  } else {
    return false;  // wheels have no shape
  }
  c.shape->setUserPointer(&c);
  return true;
}

// The scale acts on the centre through TransformPoint but is absent from the returned pose,
// because BuildShape has already put it into the shape. Meshes have no centre of their own and use
// the object's origin.
btTransform World::ColliderWorldPose(const ColliderRec& c) const {
  Transform* t = c.tf;
  Vector3 center;
  if (c.shapeKind == ColliderRec::kBox)
    center = static_cast<BoxCollider*>(c.col)->center;
  else if (c.shapeKind == ColliderRec::kSphere)
    center = static_cast<SphereCollider*>(c.col)->center;
  else if (c.shapeKind == ColliderRec::kCapsule)
    center = static_cast<CapsuleCollider*>(c.col)->center;
  return MakeTransform(t->TransformPoint(center), t->rotation());
}

// Bullet puts a body's origin at its centre of mass, so the frame is the object's position moved
// by b.com, which is stored unrotated but in world scale. WriteBack does the reverse.
btTransform World::BodyFrame(const BodyRec& b) const {
  Transform* t = b.tf;
  Quaternion q = t->rotation();
  return MakeTransform(t->position() + q * b.com, q);
}

void World::AddToBullet(ColliderRec& c) {
  // Static colliders and triggers have an object of their own.
  if (!c.shape || c.wheel) return;
  if (!c.object) c.object = std::make_unique<btCollisionObject>();
  btCollisionObject* o = c.object.get();
  o->setCollisionShape(c.shape.get());
  o->setUserPointer(static_cast<ObjTag*>(&c));
  o->setFriction(c.col->friction);
  o->setRestitution(c.col->bounciness);
  int flags = 0;
  if (c.asTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  flags |= c.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  o->setCollisionFlags(flags);
  // Once this state is set, setActivationState no longer changes it. That is why static colliders
  // need forceActivationState to be put to sleep at the end.
  o->setActivationState(DISABLE_DEACTIVATION);
  if (c.body) {
    // Needs the body's Bullet pose and c.local to be up to date, so RebuildBody sets both before
    // it calls this.
    o->setWorldTransform(c.body->body->getWorldTransform() * c.local);
  } else {
    o->setWorldTransform(ColliderWorldPose(c));
  }
  int group = c.asTrigger ? kGroupTrigger : kGroupStatic;
  int mask = c.asTrigger ? kMaskTrigger : kMaskStatic;
  dynamics_->addCollisionObject(o, group, mask);
  // Bullet refreshes the boxes of awake objects every step; a static collider's box changes
  // only when game code moves it, and Sync refreshes it then.
  if (!c.body) o->forceActivationState(ISLAND_SLEEPING);
  c.inWorld = true;
}

// Takes the body out of Bullet, works out the centre of mass, fills a new compound around it,
// applies the settings and adds everything back. It reads the pose from the Transform, so whatever
// moved the object before this call is included.
void World::RebuildBody(BodyRec& b) {
  RemoveBodyFromBullet(b);
  Rigidbody* rb = b.rb;
  Transform* t = rb->transform();
  Quaternion q = t->rotation();
  Quaternion qi = q.inverse();
  Vector3 origin = t->position();

  // Offsets of the solid colliders from the object's origin, in the body's rotated frame.
  std::vector<btTransform> offsets;
  Vector3 weighted;
  float volume = 0;
  for (ColliderRec* c : b.solids) {
    btTransform w = ColliderWorldPose(*c);
    Vector3 p = qi * (FromBt(w.getOrigin()) - origin);
    Quaternion r = qi * FromBt(w.getRotation());
    offsets.push_back(MakeTransform(p, r));
    float v = c->shape ? Volume(*c) : 0;
    // A solid of volume 1 at x = 0 and one of volume 3 at x = 4 put the centre of mass at x = 12 /
    // 4 = 3.
    weighted += p * v;
    volume += v;
  }
  if (rb->customCenterOfMass_) {
    // TransformPoint applies the object's scale; taking off the origin and the rotation leaves the
    // offset in the same frame as the one averaged from the solids.
    b.com = qi * (t->TransformPoint(rb->centerOfMass_) - origin);
  } else {
    b.com = volume > 0 ? weighted / volume : Vector3();
  }

  b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.solids.size()));
  for (size_t i = 0; i < b.solids.size(); ++i) {
    ColliderRec* c = b.solids[i];
    btTransform local = offsets[i];
    local.setOrigin(local.getOrigin() - ToBt(b.com));
    c->local = local;
    if (c->shape) {
      // The number of children so far is the index the next child gets. It can be lower than i
      // when a solid has no shape, so the two must not be mixed up.
      c->childIndex = b.compound->getNumChildShapes();
      b.compound->addChildShape(local, c->shape.get());
      c->inWorld = true;
    }
  }
  b.shapeless = b.compound->getNumChildShapes() == 0;
  b.body->setCollisionShape(b.shapeless ? static_cast<btCollisionShape*>(b.placeholder.get())
                                        : b.compound.get());
  // Friction of the body's contacts: the first solid's.
  if (!b.solids.empty()) {
    b.body->setFriction(b.solids.front()->col->friction);
    b.body->setRestitution(b.solids.front()->col->bounciness);
  }
  b.body->setWorldTransform(BodyFrame(b));
  b.body->setInterpolationWorldTransform(b.body->getWorldTransform());
  // Forces ConfigureBody past its early return, because the inertia has to be worked out from the
  // new compound. With inWorld false the call also skips the branch for a kinematic switch. It
  // must come before addRigidBody, which looks at the static flag to decide whether the body is
  // among those that move.
  b.configured = false;
  b.structureDirty = false;
  ConfigureBody(b);

  int group = b.kinematic ? kGroupKinematic : kGroupDynamic;
  int mask = b.kinematic ? kMaskKinematic : kMaskDynamic;
  dynamics_->addRigidBody(b.body.get(), group, mask);
  // Done after the settings, since Bullet turns the acceleration into a force using the mass in
  // force at the time of the call.
  b.body->setGravity(b.gravity && !b.kinematic ? ToBt(gravity_) : btVector3(0, 0, 0));
  b.inWorld = true;
  // Records the pose as already seen, so the next Sync does not take it for a teleport.
  b.writtenVersion = t->poseVersion();
  b.seenParent = t->parent();

  for (ColliderRec* c : b.triggers) {
    if (!c->shape) continue;
    btTransform frame = b.body->getWorldTransform();
    c->local = frame.inverse() * ColliderWorldPose(*c);
    AddToBullet(*c);
  }
  for (ColliderRec* c : b.solids) c->seenVersion = c->tf->poseVersion();
  for (ColliderRec* c : b.triggers) c->seenVersion = c->tf->poseVersion();
}

void World::ConfigureBody(BodyRec& b) {
  Rigidbody* rb = b.rb;
  btRigidBody* body = b.body.get();
  float dt = fixedDelta();
  bool wantKinematic = rb->isKinematic;
  // Sync looks at structureDirty right after this call and rebuilds the body, which brings it here
  // a second time with inWorld false to apply the remaining settings.
  if (b.inWorld && wantKinematic != b.kinematic) {
    // Group and mask differ: the body must rejoin. Switching keeps the pose and stops it.
    b.kinematic = wantKinematic;
    b.structureDirty = true;
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
    return;
  }
  b.kinematic = wantKinematic;
  // Bullet reads mass 0 as a body that can't move, so a dynamic body keeps at least this much.
  float mass = std::max(rb->mass, 1e-4f);
  // Beyond this point the body is forced awake and its sleep timer restarted. Without the early
  // return it would happen at every step, and no body could fall asleep.
  if (b.configured && mass == b.mass && rb->drag == b.drag && rb->angularDrag == b.angularDrag &&
      rb->useGravity == b.gravity && rb->constraints == b.constraints &&
      rb->maxAngularVelocity == b.maxAngular && rb->sleepThreshold == b.sleepThreshold &&
      dt == b.dt)
    return;
  b.dt = dt;
  b.mass = mass;
  b.drag = rb->drag;
  b.angularDrag = rb->angularDrag;
  b.gravity = rb->useGravity;
  b.constraints = rb->constraints;
  b.maxAngular = rb->maxAngularVelocity;
  b.sleepThreshold = rb->sleepThreshold;
  b.configured = true;

  int flags = body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  if (b.kinematic) {
    body->setMassProps(0, btVector3(0, 0, 0));
    // A zero mass marks the body static; a kinematic body must stay in Bullet's list of
    // moving bodies so that it gets the velocity of its moves.
    body->setCollisionFlags((body->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                            btCollisionObject::CF_KINEMATIC_OBJECT);
    body->updateInertiaTensor();
    body->forceActivationState(DISABLE_DEACTIVATION);
  } else {
    body->setCollisionFlags(flags);
    btVector3 inertia(0, 0, 0);
    if (b.shapeless) {
      // The inertia of a solid sphere of radius 0.5, 2/5·m·r²: mass 10 gives 1. Left at zero, the
      // inertia would keep a body without solids from turning at all.
      float i = 0.4f * mass * 0.25f;
      inertia = btVector3(i, i, i);
    } else {
      b.compound->calculateLocalInertia(mass, inertia);
    }
    body->setMassProps(mass, inertia);
    body->updateInertiaTensor();
    // Bodies with wheels are driven every step; letting them sleep would drop their input.
    body->forceActivationState(b.wheels.empty() ? ACTIVE_TAG : DISABLE_DEACTIVATION);
    body->setDeactivationTime(0);
  }
  body->setDamping(DampingFor(rb->drag, dt), DampingFor(rb->angularDrag, dt));
  int cons = rb->constraints;
  body->setLinearFactor(btVector3((cons & kFreezePositionX) ? 0 : 1,
                                  (cons & kFreezePositionY) ? 0 : 1,
                                  (cons & kFreezePositionZ) ? 0 : 1));
  body->setAngularFactor(btVector3((cons & kFreezeRotationX) ? 0 : 1,
                                   (cons & kFreezeRotationY) ? 0 : 1,
                                   (cons & kFreezeRotationZ) ? 0 : 1));
  // Frozen axes hold from now on, whatever velocity was set before.
  body->setLinearVelocity(body->getLinearVelocity() * body->getLinearFactor());
  body->setAngularVelocity(body->getAngularVelocity() * body->getAngularFactor());
  // The threshold is an energy per unit of mass, so v = sqrt(2E): 0.005 becomes a speed of 0.1.
  // The same number serves for linear and angular speed.
  float sleep = std::sqrt(2.0f * std::max(rb->sleepThreshold, 0.0f));
  body->setSleepingThresholds(sleep, sleep);
  if (b.inWorld) body->setGravity(b.gravity && !b.kinematic ? ToBt(gravity_) : btVector3(0, 0, 0));
}

// --- Sync -----------------------------------------------------------------------------------

void World::Sync(bool full) {
  // Attachments: a collider belongs to the nearest enabled Rigidbody on its object or above.
  // A query between steps only settles what was added or removed; reparenting and field
  // changes made by game code wait for the step.
  if (full || attachDirty_) {
    for (auto& cp : colliders_) {
      ColliderRec& c = *cp;
      Transform* parent = c.tf->parent();
      // A body that was added or removed can change the owner of any collider below it, so
      // attachDirty_ has all of them looked up again.
      if (attachDirty_ || parent != c.seenParent) c.attachDirty = true;
      if (!c.attachDirty) continue;
      c.attachDirty = false;
      c.seenParent = parent;
      Rigidbody* rb = c.col->GetComponentInParent<Rigidbody>();
      BodyRec* nb = rb ? rb->rec_ : nullptr;
      // Nothing to do for a collider that keeps its owner and is in place. Wheels are exempt from
      // the inWorld test because they never enter Bullet. A collider whose shape could not be
      // built does not pass it and gets another try.
      if (nb == c.body && !c.shapeDirty && (c.inWorld || c.wheel)) continue;
      Detach(c);
      c.body = nb;
      // A new owner means a new shape, since a mesh is a hull on a body and triangles without one.
      // It also gets the collider into the right list of the new body.
      c.shapeDirty = true;
      shapesPending_ = true;
    }
    attachDirty_ = false;
  }

  // Shapes and the trigger flag.
  if (full || shapesPending_) {
    for (auto& cp : colliders_) {
      ColliderRec& c = *cp;
      if (!full && !c.shapeDirty) continue;
      bool changed = false;
      // Called even when shapeDirty is set, so that the stored signature matches the shape about
      // to be built and the next step does not build it again.
      UpdateSignature(c, &changed);
      if (!changed && !c.shapeDirty) continue;
      c.shapeDirty = false;
      RemoveFromBullet(c);
      if (BodyRec* b = c.body) {
        for (auto* list : {&b->solids, &b->triggers, &b->wheels})
          list->erase(std::remove(list->begin(), list->end(), &c), list->end());
        b->structureDirty = true;
      }
      // Set only after RemoveFromBullet, which uses the old value to decide whether neighbours
      // must wake.
      c.asTrigger = c.col->isTrigger && !c.wheel;
      // A collider without a usable shape stays out of both the lists and Bullet until its
      // signature or its owner changes. For a wheel the false result is normal.
      if (!BuildShape(c) && !c.wheel) continue;
      if (BodyRec* b = c.body) {
        auto& list = c.wheel ? b->wheels : (c.asTrigger ? b->triggers : b->solids);
        list.push_back(&c);
        // Kept in order of registration, so the child indices and the first solid, whose friction
        // the body takes, don't depend on which collider was rebuilt last.
        std::sort(list.begin(), list.end(),
                  [](const ColliderRec* x, const ColliderRec* y) { return x->seq < y->seq; });
      } else {
        AddToBullet(c);
        c.seenVersion = c.tf->poseVersion();
      }
    }
    shapesPending_ = false;
  }

  // Bodies: structure, settings, then poses set by game code.
  for (auto& bp : bodies_) {
    BodyRec& b = *bp;
    Transform* t = b.tf;
    if (t->parent() != b.seenParent) {
      b.seenParent = t->parent();
      b.structureDirty = true;
    }
    // Has to come before the structureDirty test, because a kinematic switch sets that flag.
    if (!b.structureDirty && full) ConfigureBody(b);
    if (b.structureDirty) {
      RebuildBody(b);
      // A move requested through movePos or moveRot is not lost: its flags stay set and the next
      // Sync applies it.
      continue;
    }
    btRigidBody* body = b.body.get();
    bool moved = false;
    if (b.hasMovePos || b.hasMoveRot) {
      btTransform target = body->getWorldTransform();
      Quaternion q = b.hasMoveRot ? b.moveRot.normalized() : FromBt(target.getRotation());
      Vector3 p = b.hasMovePos ? b.movePos : t->position();
      // The requested position is that of the object, so the offset of the centre of mass is added
      // with the new rotation. The Transform itself is left alone here and follows in WriteBack.
      target = MakeTransform(p + q * b.com, q);
      body->setWorldTransform(target);
      // A kinematic body keeps its previous pose as interpolation start, so Bullet gives it the
      // velocity of the move and it pushes what it meets.
      if (!b.kinematic) body->setInterpolationWorldTransform(target);
      b.kinematicMoved = b.kinematic;
      b.hasMovePos = b.hasMoveRot = false;
      moved = true;
      WakeBody(b);
    } else if (t->poseVersion() != b.writtenVersion) {
      // Moved by game code: a teleport. Sleeping neighbours where it was must notice.
      btVector3 mn, mx;
      body->getAabb(mn, mx);
      WakeTouching(mn, mx);
      btTransform frame = BodyFrame(b);
      body->setWorldTransform(frame);
      body->setInterpolationWorldTransform(frame);
      moved = true;
      WakeBody(b);
    }
    // Parts that game code moved relative to the body (an arm on a vehicle).
    bool childMoved = false;
    for (ColliderRec* c : b.solids) {
      uint64_t v = c->tf->poseVersion();
      if (v == c->seenVersion) continue;
      c->seenVersion = v;
      // Both poses come from the scene, not from Bullet. A move applied above has changed only
      // Bullet's pose so far and would otherwise show up as a false offset of every part.
      btTransform frame = BodyFrame(b);
      btTransform local = frame.inverse() * ColliderWorldPose(*c);
      // A new version alone does not prove that the part moved relative to the body, as it can
      // also come from a move of the whole object. Only a real change of offset or rotation
      // touches the compound and wakes the body.
      if (c->childIndex >= 0 && !(local.getOrigin() - c->local.getOrigin()).fuzzyZero()) {
        c->local = local;
        b.compound->updateChildTransform(c->childIndex, local, true);
        childMoved = true;
      } else if (c->childIndex >= 0 &&
                 (local.getRotation() - c->local.getRotation()).length2() > 1e-10) {
        c->local = local;
        b.compound->updateChildTransform(c->childIndex, local, true);
        childMoved = true;
      }
    }
    for (ColliderRec* c : b.triggers) {
      uint64_t v = c->tf->poseVersion();
      if (v == c->seenVersion) continue;
      c->seenVersion = v;
      c->local = BodyFrame(b).inverse() * ColliderWorldPose(*c);
      moved = true;
    }
    if (childMoved) {
      WakeBody(b);
      moved = true;
    }
    if (moved) {
      b.writtenVersion = t->poseVersion();
      PlaceTriggers(b);
      // Bullet refreshes boxes for awake objects only, so the box is updated by hand here to be
      // right for a query made before the next step.
      dynamics_->updateSingleAabb(body);
    }
  }

  // Static colliders and triggers moved by game code.
  for (auto& cp : colliders_) {
    ColliderRec& c = *cp;
    if (c.body || !c.object || !c.inWorld) continue;
    uint64_t v = c.tf->poseVersion();
    if (v == c.seenVersion) continue;
    c.seenVersion = v;
    btVector3 oldMin, oldMax, mn, mx;
    c.object->getCollisionShape()->getAabb(c.object->getWorldTransform(), oldMin, oldMax);
    c.object->setWorldTransform(ColliderWorldPose(c));
    dynamics_->updateSingleAabb(c.object.get());
    // Sleeping bodies where it was and where it is now must notice: what rested on it falls,
    // what it was moved onto gets pushed.
    c.object->getCollisionShape()->getAabb(c.object->getWorldTransform(), mn, mx);
    WakeTouching(oldMin, oldMax);
    WakeTouching(mn, mx);
  }
}

// Carries the triggers along with the body's Bullet pose. Storing seenVersion keeps Sync from
// reading this shared motion as a trigger that game code moved, so c->local has to be updated
// before the call if it has changed.
void World::PlaceTriggers(BodyRec& b) {
  const btTransform& frame = b.body->getWorldTransform();
  for (ColliderRec* c : b.triggers) {
    if (!c->object || !c->inWorld) continue;
    c->object->setWorldTransform(frame * c->local);
    dynamics_->updateSingleAabb(c->object.get());
    c->seenVersion = c->tf->poseVersion();
  }
}

void World::WriteBack(BodyRec& b) {
  if (!b.inWorld) return;
  btRigidBody* body = b.body.get();
  // For a kinematic body the scene is the source of the pose. Only a move requested through
  // movePos or moveRot, which Sync put straight into Bullet, has to be copied back.
  if (b.kinematic && !b.kinematicMoved) return;
  b.kinematicMoved = false;
  // Bullet has no cap on spin; game code expects one.
  btVector3 w = body->getAngularVelocity();
  float maxW = std::max(b.rb->maxAngularVelocity, 0.0f);
  // A spin of (0, 0, 10) with a maximum of 7 becomes (0, 0, 7). As maxW is at least 0, a zero
  // vector never reaches normalized().
  if (w.length() > maxW) body->setAngularVelocity(w.normalized() * maxW);
  // A sleeping body has not moved, so its Transform and version are left as they are.
  if (!body->isActive() && !b.kinematic) return;
  const btTransform& frame = body->getWorldTransform();
  Quaternion q = FromBt(frame.getRotation()).normalized();
  // The inverse of BodyFrame. With com (0, 1, 0), no rotation and Bullet's origin at (0, 5, 0),
  // the object goes to (0, 4, 0).
  Vector3 p = FromBt(frame.getOrigin()) - q * b.com;
  Transform* t = b.tf;
  t->SetPositionAndRotation(p, q);
  // Read after the write. An older value would make the next Sync see a teleport, wake the
  // neighbours and reset the interpolation at every step.
  b.writtenVersion = t->poseVersion();
  for (ColliderRec* c : b.solids) c->seenVersion = c->tf->poseVersion();
  PlaceTriggers(b);
}

// --- The step -------------------------------------------------------------------------------

void World::FixedStep(float dt) {
  using Clock = std::chrono::steady_clock;
  auto t0 = Clock::now();
  suppressEvents_ = false;
  Sync(true);
  for (auto& bp : bodies_) {
    if (!bp->inWorld) continue;
    // Contact events report the speed of impact, which the solver has already changed by the time
    // the contacts are read.
    bp->preVelocity = FromBt(bp->body->getLinearVelocity());
    // The wheels add forces to the body, so they must run before Bullet's step, which uses up the
    // forces and clears them.
    if (!bp->wheels.empty()) StepWheels(*bp, dt);
  }
  auto t1 = Clock::now();
  // With 0 as the maximum number of substeps Bullet makes one step of exactly dt instead of
  // dividing time by its own clock.
  dynamics_->stepSimulation(dt, 0);
  auto t2 = Clock::now();
  for (auto& bp : bodies_) WriteBack(*bp);
  auto t3 = Clock::now();
  stats.steps++;
  stats.bulletSeconds += std::chrono::duration<double>(t2 - t1).count();
  stats.totalSeconds += std::chrono::duration<double>(t3 - t0).count();
}

ColliderRec* World::Resolve(const btCollisionObject* obj, int childIndex) const {
  auto* tag = static_cast<ObjTag*>(obj->getUserPointer());
  if (!tag) return nullptr;
  // The index is ignored for an object of its own, where it may be the number of a triangle in a
  // mesh.
  if (tag->kind == ObjTag::kCollider) return static_cast<ColliderRec*>(tag);
  auto* b = static_cast<BodyRec*>(tag);
  if (b->shapeless) return nullptr;
  if (childIndex < 0 || childIndex >= b->compound->getNumChildShapes()) {
    // A single-child compound reports no index on some paths.
    if (b->compound->getNumChildShapes() != 1) return nullptr;
    childIndex = 0;
  }
  return static_cast<ColliderRec*>(b->compound->getChildShape(childIndex)->getUserPointer());
}

void World::AfterFixedStep() {
  using Clock = std::chrono::steady_clock;
  auto t0 = Clock::now();
  // Every pair that is still touching gets this number below; those left with an older one have
  // ended.
  ++stamp_;
  std::vector<Event> events;

  struct Found {
    ColliderRec* a;
    ColliderRec* b;
    float minDist;
    const btPersistentManifold* m;
    bool swapped;  // a is the manifold's body 1
  };
  std::vector<Found> found;
  int n = dispatcher_->getNumManifolds();
  for (int i = 0; i < n; ++i) {
    btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    int np = m->getNumContacts();
    if (np == 0) continue;
    found.clear();
    for (int k = 0; k < np; ++k) {
      const btManifoldPoint& p = m->getContactPoint(k);
      ColliderRec* c0 = Resolve(m->getBody0(), p.m_index0);
      ColliderRec* c1 = Resolve(m->getBody1(), p.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      float d = static_cast<float>(p.getDistance());
      // With compounds, the points of one manifold may belong to different pairs of colliders.
      // They are grouped by pair here, keeping the smallest distance of each.
      auto it = std::find_if(found.begin(), found.end(),
                             [&](const Found& f) { return f.a == c0 && f.b == c1; });
      if (it == found.end())
        found.push_back({c0, c1, d, m, false});
      else
        it->minDist = std::min(it->minDist, d);
    }
    for (Found& f : found) {
      ColliderRec* a = f.a;
      ColliderRec* b = f.b;
      if (!a->body && !b->body) continue;
      if (a->body && a->body == b->body) continue;
      if (!LayersCollide(LayerOf(a), LayerOf(b))) continue;
      bool trigger = a->asTrigger || b->asTrigger;
      bool swapped = false;
      // Ordering by registration gives a pair the same key whichever way round Bullet reports it.
      if (b->seq < a->seq) {
        std::swap(a, b);
        swapped = true;
      }
      // The trigger flag is part of the key, so when a collider in contact becomes a trigger, the
      // collision ends with an exit and a trigger pair begins.
      PairKey key{a->seq, b->seq, trigger};
      auto it = pairs_.find(key);
      bool existing = it != pairs_.end();
      // A trigger needs real overlap. A solid contact starts within 0.005 but lasts up to the
      // manifold's breaking threshold, so jitter does not cause a run of exits and enters: with a
      // threshold of 0.02, a gap of 0.01 starts nothing but keeps a contact that already exists.
      bool touching = trigger ? f.minDist <= 0.0f
                              : (f.minDist <= 0.005f ||
                                 (existing && f.minDist <= m->getContactBreakingThreshold()));
      if (!touching) continue;
      if (existing) {
        // A second manifold for the same pair adds nothing in this step, so there is one event per
        // pair.
        if (it->second.stamp == stamp_) continue;
        it->second.stamp = stamp_;
        if (trigger)
          events.push_back({EventKind::TriggerStay, a->col, b->col, a->seq, b->seq, {}, {}, {}});
        continue;
      }
      pairs_[key] = {a, b, stamp_};
      Event ev{trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter,
               a->col,
               b->col,
               a->seq,
               b->seq,
               {},
               {},
               {}};
      if (!trigger) {
        // Contacts as a sees them: normals from b towards a.
        bool aIsBody0 = !swapped;
        for (int k = 0; k < m->getNumContacts(); ++k) {
          const btManifoldPoint& p = m->getContactPoint(k);
          ColliderRec* c0 = Resolve(m->getBody0(), p.m_index0);
          ColliderRec* c1 = Resolve(m->getBody1(), p.m_index1);
          // f.a and f.b keep the manifold's order, while a and b may have been swapped since.
          if (!((c0 == f.a && c1 == f.b))) continue;
          ContactPoint cp;
          Vector3 nOnB = FromBt(p.m_normalWorldOnB);
          // Bullet's normal points from body 1 towards body 0, so it is turned round when a is
          // body 1. The point is the one on b's surface in both cases.
          cp.normal = aIsBody0 ? nOnB : -nOnB;
          cp.point = FromBt(aIsBody0 ? p.m_positionWorldOnB : p.m_positionWorldOnA);
          cp.separation = static_cast<float>(p.getDistance());
          cp.thisCollider = a->col;
          cp.otherCollider = b->col;
          ev.contacts.push_back(cp);
          ev.impulse += cp.normal * static_cast<float>(p.getAppliedImpulse());
        }
        Vector3 va = a->body ? a->body->preVelocity : Vector3();
        Vector3 vb = b->body ? b->body->preVelocity : Vector3();
        // Linear velocity only, and zero for a side without a body. When a falls at (0, -3, 0)
        // onto a static b, the result is (0, 3, 0).
        ev.relativeVelocity = vb - va;
      }
      events.push_back(std::move(ev));
    }
  }
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->second.stamp == stamp_) {
      ++it;
      continue;
    }
    events.push_back({it->first.trigger ? EventKind::TriggerExit : EventKind::CollisionExit,
                      it->second.a->col,
                      it->second.b->col,
                      it->first.a,
                      it->first.b,
                      {},
                      {},
                      {}});
    it = pairs_.erase(it);
  }
  auto t1 = Clock::now();
  stats.totalSeconds += std::chrono::duration<double>(t1 - t0).count();
  // Delivery waits until the loops over pairs_ are done, because a handler may remove a collider
  // and so erase entries from the map.
  if (!suppressEvents_) Deliver(events);
}

// Closes every pair the collider is in and adds the exit events to out. Sending them is left to
// the caller, who first has to finish dropping the record.
void World::EndPairsOf(const ColliderRec* c, std::vector<Event>& out) {
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->second.a != c && it->second.b != c) {
      ++it;
      continue;
    }
    out.push_back({it->first.trigger ? EventKind::TriggerExit : EventKind::CollisionExit,
                   it->second.a->col,
                   it->second.b->col,
                   it->first.a,
                   it->first.b,
                   {},
                   {},
                   {}});
    it = pairs_.erase(it);
  }
}

namespace {

// Behaviours that hear about a collider's contacts: those on its object and, for a part of a
// rigid body, those on the body's object. Inactive objects hear nothing.
// The pointer is used only while its handle still finds the object (no cast on every check).
struct Listener {
  Handle<Object> handle;
  Behaviour* behaviour;
};

void CollectListeners(Collider* c, const BodyRec* body, bool inWorld, std::vector<Listener>& out) {
  out.clear();
  auto addFrom = [&out](GameObject* go) {
    if (!go || !go->activeInHierarchy() || go->destroyRequested()) return;
    // The listeners are copied out before any handler runs, since a handler may add or remove
    // components while this list is being walked.
    for (auto& comp : go->components())
      if (auto* b = dynamic_cast<Behaviour*>(comp.get()); b && !b->destroyRequested())
        out.push_back({Handle<Object>(b), b});
  };
  addFrom(c->gameObject());
  // A collider still in the world knows its body (none for a static one); one that has just
  // left looks it up.
  Rigidbody* rb = body ? body->rb : (inWorld ? nullptr : c->GetComponentInParent<Rigidbody>());
  // A rigid body on the collider's own object is skipped, or its behaviours would be called twice.
  if (rb && rb->gameObject() != c->gameObject()) addFrom(rb->gameObject());
}

Collision MakeCollision(Collider* other, const std::vector<ContactPoint>& contacts,
                        const Vector3& impulse, const Vector3& relVel) {
  Collision col;
  col.collider = other;
  col.rigidbody = other->attachedRigidbody();
  col.gameObject = other->gameObject();
  col.transform = other->transform();
  col.contacts = contacts;
  col.impulse = impulse;
  col.relativeVelocity = relVel;
  return col;
}

}  // namespace

void World::Deliver(std::vector<Event>& events) {
  if (events.empty()) return;
  std::vector<Listener> listeners;
  for (Event& ev : events) {
    Collider* a = ev.a.Get();
    Collider* b = ev.b.Get();
    if (!a || !b) continue;
    bool exit = ev.kind == EventKind::TriggerExit || ev.kind == EventKind::CollisionExit;
    // A collider that left the world during this delivery has had its exit already.
    if (!exit && (!a->rec_ || !b->rec_)) continue;
    if (!exit) {
      // Drops an enter or stay whose pair an earlier handler in this batch has ended. Exits have
      // been filtered out already, so any kind but CollisionEnter means a trigger pair here.
      PairKey key{ev.seqA, ev.seqB, ev.kind != EventKind::CollisionEnter};
      if (!pairs_.count(key)) continue;
    }
    for (int side = 0; side < 2; ++side) {
      Collider* self = side == 0 ? a : b;
      Collider* other = side == 0 ? b : a;
      // Looked up again for each side, because the handlers of the first side may have changed the
      // owner or removed the collider.
      const BodyRec* body = self->rec_ ? self->rec_->body : nullptr;
      CollectListeners(self, body, self->rec_ != nullptr, listeners);
      std::vector<ContactPoint> contacts;
      Vector3 impulse = ev.impulse, rel = ev.relativeVelocity;
      if (ev.kind == EventKind::CollisionEnter || ev.kind == EventKind::CollisionExit) {
        contacts = ev.contacts;
        // The event is stored as a sees it. For b the normals, impulse and relative velocity
        // change sign and the two colliders trade places; contact points stay as they are.
        if (side == 1) {
          for (ContactPoint& cp : contacts) {
            cp.normal = -cp.normal;
            std::swap(cp.thisCollider, cp.otherCollider);
          }
          impulse = -impulse;
          rel = -rel;
        }
      }
      for (auto& l : listeners) {
        // Handlers run game code: anything may have been switched off or destroyed meanwhile.
        if (!l.handle.Get()) continue;
        Behaviour* beh = l.behaviour;
        if (beh->destroyRequested() || !beh->gameObject()->activeInHierarchy()) continue;
        // Both colliders are used as plain pointers in the calls below, so the remaining listeners
        // of this side are skipped once either is gone.
        if (!ev.a.Get() || !ev.b.Get()) break;
        switch (ev.kind) {
          case EventKind::TriggerEnter:
            beh->OnTriggerEnter(other);
            break;
          case EventKind::TriggerStay:
            beh->OnTriggerStay(other);
            break;
          case EventKind::TriggerExit:
            beh->OnTriggerExit(other);
            break;
          case EventKind::CollisionEnter:
            beh->OnCollisionEnter(MakeCollision(other, contacts, impulse, rel));
            break;
          case EventKind::CollisionExit:
            // An ended contact has no points or impulse to report, so both are passed empty.
            beh->OnCollisionExit(MakeCollision(other, {}, {}, rel));
            break;
        }
      }
    }
  }
}

}  // namespace bs::physics_detail
