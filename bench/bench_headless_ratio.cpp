// The headless frame of a house level with the truck under way (level 9 by default: the most
// colliders of the levels that drive the truck on its four wheel rays) against the raw Bullet
// step of the same world: every collider of the loaded scene rebuilt as a plain Bullet object
// at its place (bodies as compounds with their mass), and the truck's four wheels as four ray
// casts with a spring each step. Frames run at 50 fps, so each holds exactly one fixed step,
// and the two are timed in alternating blocks; medians of the blocks. The engine's own physics
// step (colliders synced, wheels, Bullet, poses written back, contacts reported) is shown
// against the raw step too, so the game's share and the physics layer's are seen apart.
//   build/release/bench/bench_headless_ratio [BLOCKS] [LEVEL]
// The last line is the figure.
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchMain.h"
#include "bench/ProcessRun.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/store/DataDir.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/vehicles/CarController.h"
#include "game/core/GameManager.h"
#include "game/level/GSF_GameController.h"

namespace {

using Clock = std::chrono::steady_clock;
// Plays a house level in the engine, copies its colliders once into a RawWorld, then times both in
// turn and prints the median costs and their ratios. The RawWorld constructor reads the scene
// through ShapeOf and Pose; after that the two worlds share nothing, and each moves its own truck.
// The scene must therefore be loaded and warmed up before the copy is made. The Bt overloads carry
// vectors and rotations from the engine's types to Bullet's.
btVector3 Bt(const bs::Vector3& v) {
  return {v.x, v.y, v.z};
}
btQuaternion Bt(const bs::Quaternion& q) {
  return {q.x, q.y, q.z, q.w};
}

// The scene's colliders as plain Bullet objects.
struct RawWorld {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  // Bullet's world is built from pointers to the four parts above, and members are constructed in
  // the order they are declared, so the world has to follow them.
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  // Bullet keeps plain pointers to shapes, so each is held by unique_ptr: its address stays the
  // same when the vector grows.
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btTriangleIndexVertexArray>> meshes;
  // The mesh shapes read straight from these buffers. When the outer vector grows, the inner ones
  // are moved and their buffers stay where they are, but an inner vector must not be resized once
  // Bullet has its address.
  std::vector<std::vector<int>> indexStore;
  std::vector<std::vector<btScalar>> vertexStore;
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  struct Wheel {
    btRigidBody* body;
    btVector3 local;  // in the body's frame
    float reach;
  };
  std::vector<Wheel> wheels;
  int statics = 0, bodies = 0, triggers = 0;

  // Returns a shape that `shapes` owns, or null for an unknown collider type or a mesh without a
  // full triangle; callers skip null. `dynamic` matters for meshes alone.
  btCollisionShape* ShapeOf(bs::Collider* c, bool dynamic) {
    bs::Vector3 s = c->transform()->lossyScale();
    if (auto* b = dynamic_cast<bs::BoxCollider*>(c)) {
      // Bullet wants half extents: size 2 at scale 3 gives 3. The absolute value keeps a mirrored
      // scale from making them negative.
      shapes.push_back(std::make_unique<btBoxShape>(btVector3(std::abs(b->size.x * s.x),
                                                              std::abs(b->size.y * s.y),
                                                              std::abs(b->size.z * s.z)) *
                                                    0.5f));
    } else if (auto* sp = dynamic_cast<bs::SphereCollider*>(c)) {
      shapes.push_back(std::make_unique<btSphereShape>(sp->radius * std::abs(s.x)));
    } else if (auto* cp = dynamic_cast<bs::CapsuleCollider*>(c)) {
      // Bullet's capsule height leaves out the two round ends: height 2 with radius 0.5 gives 1. A
      // capsule shorter than its two ends gets 0, which is a sphere.
      shapes.push_back(std::make_unique<btCapsuleShape>(
          cp->radius, std::max(0.0f, cp->height - 2 * cp->radius)));
    } else if (auto* m = dynamic_cast<bs::MeshCollider*>(c)) {
      if (m->vertices.empty() || m->triangles.size() < 3) return nullptr;
      // Bullet's BVH triangle mesh is meant for objects that do not move, so a mesh on a body
      // becomes the convex hull of its vertices.
      if (dynamic) {
        auto hull = std::make_unique<btConvexHullShape>();
        // False puts off the bounds update for each point; the single recalculation below does it
        // for the whole hull.
        for (auto& v : m->vertices) hull->addPoint(Bt(bs::Vector3::Scale(v, s)), false);
        hull->recalcLocalAabb();
        shapes.push_back(std::move(hull));
      } else {
        vertexStore.emplace_back();
        for (auto& v : m->vertices) {
          bs::Vector3 w = bs::Vector3::Scale(v, s);
          vertexStore.back().insert(vertexStore.back().end(), {w.x, w.y, w.z});
        }
        indexStore.push_back(m->triangles);
        btIndexedMesh im;
        // Three indices make a triangle, so 36 give 12.
        im.m_numTriangles = static_cast<int>(m->triangles.size() / 3);
        im.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indexStore.back().data());
        im.m_triangleIndexStride = 3 * sizeof(int);
        im.m_numVertices = static_cast<int>(m->vertices.size());
        im.m_vertexBase = reinterpret_cast<const unsigned char*>(vertexStore.back().data());
        im.m_vertexStride = 3 * sizeof(btScalar);
        auto arr = std::make_unique<btTriangleIndexVertexArray>();
        arr->addIndexedMesh(im);
        shapes.push_back(std::make_unique<btBvhTriangleMeshShape>(arr.get(), true));
        // The shape points at this array and does not own it, so the array is kept here. Moving
        // the unique_ptr leaves the array at the same address.
        meshes.push_back(std::move(arr));
      }
    } else {
      return nullptr;
    }
    return shapes.back().get();
  }

  btTransform Pose(bs::Collider* c) {
    bs::Vector3 centre;
    if (auto* b = dynamic_cast<bs::BoxCollider*>(c)) centre = b->center;
    if (auto* sp = dynamic_cast<bs::SphereCollider*>(c)) centre = sp->center;
    if (auto* cp = dynamic_cast<bs::CapsuleCollider*>(c)) centre = cp->center;
    return btTransform(Bt(c->transform()->rotation()), Bt(c->transform()->TransformPoint(centre)));
  }

  // Works in passes: loose colliders and triggers are added at once, the others are grouped by
  // body because a compound needs all its parts, and wheels come last because they look up the
  // finished bodies.
  explicit RawWorld(bs::Engine& engine) {
    world.setGravity({0, -9.81f, 0});
    std::map<bs::Rigidbody*, std::vector<bs::Collider*>> byBody;
    for (bs::Collider* c : engine.FindObjectsOfType<bs::Collider>()) {
      if (!c->enabled()) continue;
      if (auto* w = dynamic_cast<bs::WheelCollider*>(c)) {
        (void)w;
        continue;
      }
      bs::Rigidbody* rb = c->GetComponentInParent<bs::Rigidbody>();
      // A trigger under a body is left out of the compound, since Bullet's no-contact flag applies
      // to a whole object and not to one child. It stays where it was when the copy was made.
      if (rb && !c->isTrigger) {
        byBody[rb].push_back(c);
        continue;
      }
      btCollisionShape* shape = ShapeOf(c, false);
      if (!shape) continue;
      auto o = std::make_unique<btCollisionObject>();
      o->setCollisionShape(shape);
      o->setWorldTransform(Pose(c));
      o->setCollisionFlags(c->isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE |
                                              btCollisionObject::CF_STATIC_OBJECT
                                        : btCollisionObject::CF_STATIC_OBJECT);
      world.addCollisionObject(o.get());
      (c->isTrigger ? triggers : statics)++;
      objects.push_back(std::move(o));
    }
    std::map<bs::Rigidbody*, btRigidBody*> made;
    for (auto& [rb, cols] : byBody) {
      auto compound = std::make_unique<btCompoundShape>();
      // Child poses are relative to this frame: with no rotation, a body at x 10 and a collider at
      // x 12 give a child at x 2.
      btTransform frame(Bt(rb->transform()->rotation()), Bt(rb->transform()->position()));
      for (bs::Collider* c : cols)
        if (btCollisionShape* s = ShapeOf(c, true))
          compound->addChildShape(frame.inverse() * Pose(c), s);
      // Bullet takes mass 0 as immovable, which suits a kinematic body; the floor of 0.01 keeps
      // any other body dynamic.
      float mass = rb->isKinematic ? 0.0f : std::max(rb->mass, 0.01f);
      btVector3 inertia(0, 0, 0);
      if (mass > 0) compound->calculateLocalInertia(mass, inertia);
      auto body = std::make_unique<btRigidBody>(mass, nullptr, compound.get(), inertia);
      body->setWorldTransform(frame);
      if (rb->isKinematic) body->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
      // Resting bodies would otherwise fall asleep and make the raw step cheaper as the run goes
      // on.
      body->setActivationState(DISABLE_DEACTIVATION);
      world.addRigidBody(body.get());
      // Must come before the move below, which leaves `body` empty.
      made[rb] = body.get();
      shapes.push_back(std::move(compound));
      objects.push_back(std::move(body));
      ++bodies;
    }
    for (bs::WheelCollider* w : engine.FindObjectsOfType<bs::WheelCollider>()) {
      bs::Rigidbody* rb = w->GetComponentInParent<bs::Rigidbody>();
      // A body with wheels but no other solid collider was never made, so its wheels are dropped.
      if (!rb || !made.count(rb)) continue;
      btRigidBody* body = made[rb];
      btVector3 wp = Bt(w->transform()->TransformPoint(w->center));
      wheels.push_back(
          {body, body->getWorldTransform().inverse() * wp, w->suspensionDistance + w->radius});
    }
  }

  // One fixed step with the wheel rays, as a plain Bullet program would drive a truck.
  void Step() {
    for (Wheel& w : wheels) {
      // The start point is kept in the body's frame, so the ray follows the body as it moves and
      // turns.
      btVector3 from = w.body->getWorldTransform() * w.local;
      btVector3 to = from - btVector3(0, w.reach, 0);
      btCollisionWorld::ClosestRayResultCallback hit(from, to);
      world.rayTest(from, to, hit);
      if (hit.hasHit()) {
        // The nearer the hit, the stronger the push: a hit at 0.75 of the reach gives 0.25, a
        // force of 7500 upwards.
        float compression = 1.0f - hit.m_closestHitFraction;
        w.body->applyForce(btVector3(0, compression * 30000.0f, 0),
                           from - w.body->getWorldTransform().getOrigin());
      }
    }
    // With 0 substeps Bullet runs exactly one step of the length given, here the same 1/50 s as
    // the engine's frame.
    world.stepSimulation(0.02f, 0);
  }
};

}  // namespace

int main(int argc, char** argv) {
  using namespace game;
  bs::RegisterEngineTypes();
  game::RegisterGameTypes();
  // Text that is not a number reads as 0 and is raised to the minimum, here 3 blocks and below
  // level 1.
  const int blocks = argc > 1 ? std::max(3, std::atoi(argv[1])) : 15;
  const int level = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;
  // At 50 frames a second this is 4 s of game time a block, so 15 blocks play a minute.
  const int perBlock = 200;
  bs::Log::SetEchoToStderr(false);
  unsetenv("BUILDSITE_CONTENT");
  // An array, because mkdtemp writes the final name into it.
  char tmpl[] = "/tmp/bs-bench-ratio-XXXXXX";
  bs::DataDir::Set(mkdtemp(tmpl) ? tmpl : "/tmp");
  bs::SceneManager::SetBuildList({{"GamePlay", "scenes/GamePlay.json", nullptr}});
  bs::Engine engine;
  bs::PlayerPrefs::SetInt("SelectedMode", 0);
  // Mode and level are set before the scene loads, so that they are in place when it starts.
  GameManager::Instance().CurrentLevel = level;
  if (!engine.LoadSceneNow(0)) {
    std::fprintf(stderr, "bench_headless_ratio: the game-play scene does not load\n");
    return 1;
  }
  engine.Step(1.0 / 50);
  if (GSF_GameController* gc = GSF_GameController::instance()) gc->CancelInstruction();
  bs::Input::SetAxisOverride("Vertical", 1.0f);
  bs::Input::SetAxisOverride("Horizontal", 0.3f);
  for (int i = 0; i < 50; ++i) engine.Step(1.0 / 50);
  // Copied after a second of driving, so the truck's place is taken from there. Velocities are not
  // copied: the raw bodies start at rest and get their own second of warm-up.
  RawWorld raw(engine);
  for (int i = 0; i < 50; ++i) raw.Step();

  std::vector<double> gameUs, rawUs, physicsUs;
  for (int b = 0; b < blocks; ++b) {
    bs::Physics::StepStats before = bs::Physics::stepStats();
    auto t0 = Clock::now();
    for (int i = 0; i < perBlock; ++i) engine.Step(1.0 / 50);
    auto t1 = Clock::now();
    for (int i = 0; i < perBlock; ++i) raw.Step();
    auto t2 = Clock::now();
    bs::Physics::StepStats after = bs::Physics::stepStats();
    gameUs.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count() / perBlock);
    rawUs.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count() / perBlock);
    // The counters are running totals, so a block is the difference of two readings. The lower
    // bound of 1 avoids dividing by zero if no step was counted.
    physicsUs.push_back((after.totalSeconds - before.totalSeconds) * 1e6 /
                        static_cast<double>(std::max<long long>(1, after.steps - before.steps)));
  }
  // Stays 0 when the controller, truck or car is not found; the report is printed all the same.
  double kmh = 0;
  if (GSF_GameController* gc = GSF_GameController::instance())
    if (bs::GameObject* truck = gc->PlayerMain.Get())
      if (auto* car = truck->GetComponent<bs::CarController>()) kmh = car->speed();
  double g = bs::bench::Median(gameUs), r = bs::bench::Median(rawUs),
         p = bs::bench::Median(physicsUs);
  std::printf(
      "house level %d, truck at %.0f km/h: %d static, %d trigger, %d body colliders, %zu "
      "wheel rays\n",
      level, kmh, raw.statics, raw.triggers, raw.bodies, raw.wheels.size());
  std::printf("%-44s %10.1f us\n", "game headless frame (one fixed step)", g);
  std::printf("%-44s %10.1f us\n", "  of which the physics step", p);
  std::printf("%-44s %10.1f us\n", "raw Bullet step of the same world", r);
  std::printf("%-44s %10.2fx\n", "engine physics step / raw Bullet step", p / r);
  std::printf("headless frame: %.1f us, %.2fx the raw Bullet step (goals: <= 500 us, <= 1.3x)\n", g,
              g / r);
  return 0;
}
