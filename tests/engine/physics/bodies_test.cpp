/*
 * Builds small scenes, steps the engine a set number of frames and checks where bodies end up, how
 * fast they move, whether they sleep and which callbacks fired. Expected values come from short
 * formulas based on the 0.02 s fixed step, so 50 default frames count as one second. Tolerances
 * are tight for free motion and wider where a contact has to settle. The parameterized suites
 * reuse the Bodies fixture and vary only the force mode or the way a support is removed. The
 * determinism test stands apart from the fixture, because it creates and discards an engine for
 * each of its two runs.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/data/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/engine/physics/PhysicsScene.h"

using namespace bs;
using namespace bs::test;

namespace {

class Bodies : public EngineTest {};

TEST_F(Bodies, FallsUnderGravityAndRestsOnTheGround) {
  MakeGround();
  Rigidbody* rb = MakeBody("Crate", {0, 10, 0}, {1, 1, 1});
  Frames(50);  // one second of fixed steps
  // Semi-implicit Euler over 50 steps of 0.02 s: drop = g·dt²·n(n+1)/2.
  float expectDrop = 9.81f * 0.0004f * 50 * 51 / 2;
  // The formula gives 0.003924 · 1275 = 5.003 m, while the continuous g·t²/2 gives 4.905, so the
  // tolerance tells the two apart. At about y 5 the crate has not yet met the ground.
  EXPECT_NEAR(10 - rb->transform()->position().y, expectDrop, 0.05f);
  EXPECT_NEAR(rb->velocity().y, -9.81f, 0.05f);
  Frames(150);
  // Half the crate's height: its centre rests 0.5 above the floor's top.
  EXPECT_NEAR(rb->transform()->position().y, 0.5f, 0.05f);
  EXPECT_LT(rb->velocity().magnitude(), 0.05f);
}

TEST_F(Bodies, GravityCanBeSwitchedOffPerBodyAndForTheWorld) {
  Rigidbody* floating = MakeBody("Floating", {0, 5, 0}, {1, 1, 1});
  floating->useGravity = false;
  Rigidbody* falling = MakeBody("Falling", {3, 5, 0}, {1, 1, 1});
  Frames(25);
  EXPECT_FLOAT_EQ(floating->transform()->position().y, 5.0f);
  // 25 steps drop it by 0.003924 · 325 = 1.28 m, to about y 3.72.
  EXPECT_LT(falling->transform()->position().y, 4.0f);

  Physics::SetGravity({0, 0, 0});
  // Gravity is now zero for the world, so the falling body must keep the speed it has rather than
  // stop.
  Vector3 v = falling->velocity();
  Frames(10);
  EXPECT_NEAR((falling->velocity() - v).magnitude(), 0.0f, 1e-4f);
  // Sideways gravity shows that the direction is honoured too. The floating body starts from rest
  // and gains 2 · 0.02 · 50 = 2 m/s along x.
  Physics::SetGravity({2, 0, 0});
  floating->useGravity = true;
  Frames(50);
  EXPECT_NEAR(floating->velocity().x, 2.0f, 0.05f);
}

// One fixed step of each force mode on a 2 kg body without gravity.
struct ForceCase {
  ForceMode mode;
  float expectSpeed;
};

class ForceModes : public Bodies, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModes, ChangeVelocityAsTheirModeSays) {
  Rigidbody* rb = MakeBody("Puck", {0, 5, 0}, {1, 1, 1}, 2.0f);
  rb->useGravity = false;
  // A first step without force, so the push lands on a body already in the simulation. A push on a
  // brand new body has its own test below.
  Frame();
  rb->AddForce({10, 0, 0}, GetParam().mode);
  Frame();
  EXPECT_NEAR(rb->velocity().x, GetParam().expectSpeed, 1e-4f);
  // Forces last one step; the instant modes act once.
  Frame();
  EXPECT_NEAR(rb->velocity().x, GetParam().expectSpeed, 1e-4f);
}

// For a push of 10 on 2 kg the four speeds are 0.1, 0.2, 5 and 10 m/s. Force and Acceleration are
// scaled by the step, Force and Impulse are divided by the mass. As all four results differ, a
// mode mistaken for another fails.
INSTANTIATE_TEST_SUITE_P(All, ForceModes,
                         ::testing::Values(ForceCase{ForceMode::Force, 10.0f / 2 * 0.02f},
                                           ForceCase{ForceMode::Acceleration, 10.0f * 0.02f},
                                           ForceCase{ForceMode::Impulse, 10.0f / 2},
                                           ForceCase{ForceMode::VelocityChange, 10.0f}));

TEST_F(Bodies, ImpulseRightAfterCreationUsesTheBodysMass) {
  Rigidbody* rb = MakeBody("Fresh", {0, 5, 0}, {1, 1, 1}, 4.0f);
  rb->useGravity = false;
  // No frame runs in this test, so both the mass and the impulse must take effect at once: 8 / 4 =
  // 2 m/s.
  rb->AddForce({8, 0, 0}, ForceMode::Impulse);
  EXPECT_NEAR(rb->velocity().x, 2.0f, 1e-4f);
  // A mass changed later counts for the next impulse only: 8 / 8 adds 1 m/s to the 2 already
  // there.
  rb->mass = 8.0f;
  rb->AddForce({8, 0, 0}, ForceMode::Impulse);
  EXPECT_NEAR(rb->velocity().x, 3.0f, 1e-4f);
}

TEST_F(Bodies, ForceAtAPointOffTheCentreSpinsTheBody) {
  Rigidbody* rb = MakeBody("Door", {0, 5, 0}, {2, 2, 0.2f});
  rb->useGravity = false;
  Frame();
  // The point lies 1 m along +x from the centre, so a push along +z turns the body about y as well
  // as moving it. The default mass of 1 makes the linear part exactly 1 m/s.
  rb->AddForceAtPosition({0, 0, 1}, {1, 5, 0}, ForceMode::Impulse);
  EXPECT_NEAR(rb->velocity().z, 1.0f, 1e-4f);
  EXPECT_GT(std::fabs(rb->angularVelocity().y), 0.1f);
  // At the pushed point the spin adds to the linear velocity, so that point moves faster along z
  // than the centre does.
  Vector3 tip = rb->GetPointVelocity({1, 5, 0});
  EXPECT_GT(tip.z, rb->velocity().z);
}

TEST_F(Bodies, VelocitySetByGameCodeMovesTheBody) {
  Rigidbody* rb = MakeBody("Sled", {0, 5, 0}, {1, 1, 1});
  rb->useGravity = false;
  rb->SetVelocity({3, 0, 0});
  Frames(50);
  EXPECT_NEAR(rb->transform()->position().x, 3.0f, 1e-3f);
  // Stopping by hand must hold as well: with no gravity or drag, nothing else would change x.
  rb->SetVelocity({});
  Frames(10);
  EXPECT_NEAR(rb->transform()->position().x, 3.0f, 1e-3f);
}

TEST_F(Bodies, DragSlowsTheBody) {
  Rigidbody* slow = MakeBody("Slow", {0, 5, 0}, {1, 1, 1});
  // Placed 5 m to the side so that the two bodies never touch.
  Rigidbody* free = MakeBody("Free", {0, 5, 5}, {1, 1, 1});
  for (Rigidbody* rb : {slow, free}) {
    rb->useGravity = false;
    rb->SetVelocity({10, 0, 0});
  }
  // The bodies differ in drag alone, so the free one keeping 10 m/s shows that nothing else slows
  // them. The other should end near 10 / 2.69 = 3.7 m/s.
  slow->drag = 1.0f;
  Frames(50);
  EXPECT_NEAR(free->velocity().x, 10.0f, 1e-4f);
  // About v / (1 + drag·dt) per step: 10 / 1.02^50.
  EXPECT_NEAR(slow->velocity().x, 10.0f / std::pow(1.02f, 50.0f), 0.05f);
}

TEST_F(Bodies, KinematicBodyIgnoresGravityAndContactsButFollowsItsTransform) {
  Rigidbody* platform = MakeBody("Platform", {0, 2, 0}, {4, 0.5f, 4}, 1, true);
  // The crate weighs 50 times the platform's mass, so a platform that reacted to contacts would
  // visibly give way. Its rest height is 2 + 0.25 + 0.5 = 2.75.
  Rigidbody* crate = MakeBody("Crate", {0, 4, 0}, {1, 1, 1}, 50);
  Frames(100);
  EXPECT_EQ(platform->transform()->position(), Vector3(0, 2, 0));
  EXPECT_NEAR(crate->transform()->position().y, 2.75f, 0.05f);  // resting on it

  platform->transform()->SetPosition({0, 1, 0});
  Frames(1);
  RaycastHit hit;
  // Cast from below, where the crate cannot get in the way. The underside of the moved platform is
  // at 1 - 0.25 = 0.75, so the hit shows that the collider followed the transform.
  ASSERT_TRUE(Physics::Raycast({0, -5, 0}, {0, 1, 0}, hit));
  EXPECT_EQ(hit.collider->gameObject()->name(), "Platform");
  EXPECT_NEAR(hit.point.y, 0.75f, 1e-3f);
  Frames(100);
  EXPECT_EQ(platform->transform()->position(), Vector3(0, 1, 0));
  EXPECT_NEAR(crate->transform()->position().y, 1.75f, 0.05f);  // fell after it
}

TEST_F(Bodies, KinematicMoveSweepsAndPushes) {
  MakeGround();
  Rigidbody* pusher = MakeBody("Pusher", {-3, 1, 0}, {1, 2, 2}, 1, true);
  Rigidbody* crate = MakeBody("Crate", {0, 0.5f, 0}, {1, 1, 1}, 10);
  Frames(10);
  for (int i = 0; i < 100; ++i) {
    // One move per step: 100 moves of 0.04 m take the pusher from x -3 to 1, at 2 m/s.
    pusher->MovePosition(pusher->position() + Vector3(0.04f, 0, 0));
    Frame();
  }
  EXPECT_NEAR(pusher->transform()->position().x, 1.0f, 1e-3f);
  // The pusher's front face ends at x 1.5, so a crate that was passed through instead of pushed
  // would still be near 0.
  EXPECT_GT(crate->transform()->position().x, 1.2f);
}

TEST_F(Bodies, SwitchingKinematicOnKeepsThePoseAndStops) {
  Rigidbody* rb = MakeBody("Truck", {0, 20, 0}, {1, 1, 1});
  rb->SetVelocity({4, 0, 0});
  Frames(20);
  Vector3 held = rb->transform()->position();
  // Switched while the body is both falling and moving sideways, so keeping either speed would
  // show up in the checks below.
  rb->isKinematic = true;
  Frames(30);
  EXPECT_EQ(rb->transform()->position(), held);
  EXPECT_EQ(rb->velocity(), Vector3());
  rb->isKinematic = false;
  Frames(20);
  // 20 steps from rest drop it 0.003924 · 210 = 0.82 m. Had the 4 m/s survived, x would have moved
  // 1.6 m in the same time.
  EXPECT_LT(rb->transform()->position().y, held.y - 0.5f);
  EXPECT_NEAR(rb->transform()->position().x, held.x, 1e-3f);  // the old speed is gone
}

TEST_F(Bodies, TeleportByTransformMovesADynamicBody) {
  MakeGround();
  Rigidbody* rb = MakeBody("Car", {0, 0.5f, 0}, {1, 1, 1});
  Frames(20);
  rb->transform()->SetPositionAndRotation({30, 3, 7}, Quaternion::Euler(0, 90, 0));
  Frame();
  // Only x and z are compared after this frame, since the body is already falling in y.
  EXPECT_NEAR(rb->transform()->position().x, 30.0f, 1e-3f);
  EXPECT_NEAR(rb->transform()->position().z, 7.0f, 1e-3f);
  Frames(100);
  // Landing from the new place shows that the simulation took over the pose, and the 90 degree
  // turn has to survive the fall.
  EXPECT_NEAR(rb->transform()->position().y, 0.5f, 0.05f);
  EXPECT_NEAR(rb->transform()->eulerAngles().y, 90.0f, 0.5f);
}

TEST_F(Bodies, CentreOfMassFollowsCollidersUntilSet) {
  GameObject* go = MakeObject("Lever", {0, 5, 0});
  auto* box = AddBox(go, {1, 1, 1});
  // Shifts the shape 2 m away from the object's origin, so the centre of mass and the transform
  // position can be told apart.
  box->center = {2, 0, 0};
  auto* rb = go->AddComponent<Rigidbody>();
  rb->useGravity = false;
  Frame();
  EXPECT_NEAR((rb->centerOfMass() - Vector3(2, 0, 0)).magnitude(), 0.0f, 1e-4f);
  EXPECT_NEAR((rb->worldCenterOfMass() - Vector3(2, 5, 0)).magnitude(), 0.0f, 1e-4f);
  // From here the colliders no longer decide: local (0, -1, 0) on an object at y 5 gives y 4 in
  // the world.
  rb->SetCenterOfMass({0, -1, 0});
  Frame();
  EXPECT_EQ(rb->centerOfMass(), Vector3(0, -1, 0));
  EXPECT_NEAR((rb->worldCenterOfMass() - Vector3(0, 4, 0)).magnitude(), 0.0f, 1e-4f);
  // The transform stays where it was: only the point the body turns about moved.
  EXPECT_NEAR((rb->transform()->position() - Vector3(0, 5, 0)).magnitude(), 0.0f, 1e-4f);
}

TEST_F(Bodies, ConstraintsFreezeAxes) {
  MakeGround();
  Rigidbody* rb = MakeBody("Rail", {0, 3, 0}, {1, 1, 1});
  // The flags combine as bits. Gravity pulls on the frozen y axis and the spin set below acts on
  // frozen rotation, so neither may have an effect, while x stays free and covers 1 m in a second.
  rb->constraints = kFreezePositionY | kFreezeRotation;
  rb->SetVelocity({1, 0, 0});
  rb->SetAngularVelocity({0, 2, 0});
  Frames(50);
  EXPECT_NEAR(rb->transform()->position().y, 3.0f, 1e-4f);
  EXPECT_NEAR(rb->transform()->position().x, 1.0f, 1e-3f);
  EXPECT_NEAR(Quaternion::Angle(rb->transform()->rotation(), Quaternion::identity()), 0.0f, 0.01f);
}

TEST_F(Bodies, SleepAndWakeUp) {
  MakeGround();
  Rigidbody* rb = MakeBody("Crate", {0, 0.5f, 0}, {1, 1, 1});
  Frames(5);
  rb->Sleep();
  EXPECT_TRUE(rb->IsSleeping());
  // Gravity and the contact with the ground keep acting, yet must not wake the body by themselves.
  Frames(5);
  EXPECT_TRUE(rb->IsSleeping());
  rb->WakeUp();
  EXPECT_FALSE(rb->IsSleeping());
  rb->Sleep();
  // Applying a force has to wake a sleeping body at once, before any step runs.
  rb->AddForce({0, 0, 2}, ForceMode::Impulse);
  EXPECT_FALSE(rb->IsSleeping());
  // Left alone on the ground it goes to sleep by itself.
  Frames(300);
  EXPECT_TRUE(rb->IsSleeping());
}

TEST_F(Bodies, CollisionEnterAndExitReachBothSides) {
  GameObject* ground = MakeGround();
  auto* groundLog = ground->AddComponent<ContactLog>();
  Rigidbody* rb = MakeBody("Ball", {0, 3, 0}, {1, 1, 1});
  auto* ballLog = rb->gameObject()->AddComponent<ContactLog>();
  // The box's underside starts 2.5 m up and lands after about 36 steps. The rest of the 60 let a
  // repeated enter show up, since the counts must be exactly 1.
  Frames(60);
  ASSERT_EQ(ballLog->Count("Hit:Ground"), 1);
  ASSERT_EQ(groundLog->Count("Hit:Ball"), 1);
  const Collision& c = ballLog->collisions.front();
  EXPECT_EQ(c.collider->gameObject()->name(), "Ground");
  // The ground has a collider but no Rigidbody, so the ball's side reports null while the ground's
  // side names the ball's body.
  EXPECT_EQ(c.rigidbody, nullptr);
  ASSERT_GT(c.contactCount(), 0);
  EXPECT_GT(c.GetContact(0).normal.y, 0.9f);  // from the ground towards the ball
  // Fell about 2.5 m: the impact speed is about 7 m/s.
  EXPECT_NEAR(c.relativeVelocity.magnitude(), 7.0f, 0.7f);
  EXPECT_EQ(groundLog->collisions.front().rigidbody, rb);

  // At 8 m/s upwards the ball rises about 1.4 m in 10 steps, far enough to end the contact.
  rb->SetVelocity({0, 8, 0});
  Frames(10);
  EXPECT_EQ(ballLog->Count("Unhit:Ground"), 1);
}

TEST_F(Bodies, CollidersAddedAfterTheBodyJoinIt) {
  GameObject* go = MakeObject("Late", {0, 5, 0});
  auto* rb = go->AddComponent<Rigidbody>();
  // The body is stepped once without any shape, so the child's box really joins a body that
  // already exists.
  Frame();
  GameObject* part = MakeObject("Part", {0, 0, 0}, go);
  AddBox(part, {1, 1, 1});
  MakeGround();
  Frames(150);
  // The body has no collider of its own, so it can only come to rest at 0.5 if the child's box
  // carries it.
  EXPECT_NEAR(rb->transform()->position().y, 0.5f, 0.05f);
  EXPECT_EQ(part->GetComponent<BoxCollider>()->attachedRigidbody(), rb);
  // Without its body the part stays where it is, a static collider.
  Destroy(rb);
  Frames(2);
  EXPECT_EQ(part->GetComponent<BoxCollider>()->attachedRigidbody(), nullptr);
  RaycastHit hit;
  // The part's top is near y 1 and the ground's at 0, so the ray meets the part first if it is
  // still there as a collider.
  EXPECT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider->gameObject()->name(), "Part");
}

TEST_F(Bodies, ShapesOfEveryKindRestAtTheirSize) {
  MakeGround();
  GameObject* s = MakeObject("Sphere", {0, 3, 0});
  s->AddComponent<SphereCollider>()->radius = 0.7f;
  auto* srb = s->AddComponent<Rigidbody>();
  // Rotation is frozen here and on the capsule: a capsule that fell over would rest at its radius,
  // 0.25, instead of 1.5.
  srb->constraints = kFreezeRotation;
  GameObject* c = MakeObject("Capsule", {4, 3, 0});
  auto* cap = c->AddComponent<CapsuleCollider>();
  // The height includes the round ends, so the upright capsule rests at 3 / 2 = 1.5.
  cap->height = 3;
  cap->radius = 0.25f;
  auto* crb = c->AddComponent<Rigidbody>();
  crb->constraints = kFreezeRotation;
  GameObject* m = MakeObject("Hull", {8, 3, 0});
  m->AddComponent<MeshCollider>()->SetBox({2, 0.4f, 2});
  m->AddComponent<Rigidbody>();
  GameObject* scaled = MakeObject("Scaled", {12, 3, 0});
  // The scale doubles the 1 m box to 2 m in y, which puts its centre at 1.0 when resting.
  scaled->transform()->SetLocalScale({1, 2, 1});
  AddBox(scaled, {1, 1, 1});
  scaled->AddComponent<Rigidbody>();
  Frames(150);
  EXPECT_NEAR(s->transform()->position().y, 0.7f, 0.05f);
  EXPECT_NEAR(c->transform()->position().y, 1.5f, 0.05f);
  EXPECT_NEAR(m->transform()->position().y, 0.2f, 0.06f);
  EXPECT_NEAR(scaled->transform()->position().y, 1.0f, 0.05f);
}

TEST_F(Bodies, StaticMeshGroundHoldsBodies) {
  GameObject* floor = MakeObject("MeshFloor", {0, 0, 0});
  // The floor is a flat mesh at y 0, so a body that slipped through would keep falling and end far
  // below 0.5.
  floor->AddComponent<MeshCollider>()->SetPlane(20, 20);
  Rigidbody* rb = MakeBody("Crate", {0, 3, 0}, {1, 1, 1});
  Frames(150);
  EXPECT_NEAR(rb->transform()->position().y, 0.5f, 0.05f);
}

// The same pile of crates, twice, in two engines of one process.
std::vector<Vector3> DropPile() {
  // A local engine ends with the function, so the second call starts afresh. This is also why
  // positions are returned and not the body pointers.
  Engine e;
  MakeGround();
  std::vector<Rigidbody*> crates;
  for (int i = 0; i < 12; ++i) {
    // Offsets of up to 0.6 m in x and 0.2 m in z, plus varied turns, make the stack topple and
    // give many contacts to compare.
    Rigidbody* rb = MakeBody("Crate" + std::to_string(i),
                             {0.3f * (i % 3), 1.0f + 1.1f * i, 0.2f * (i % 2)}, {1, 1, 1});
    rb->transform()->SetRotation(Quaternion::Euler(0, 17.0f * i, 5.0f * (i % 4)));
    crates.push_back(rb);
  }
  e.RunFrames(200, 50);
  std::vector<Vector3> out;
  for (Rigidbody* rb : crates) out.push_back(rb->transform()->position());
  return out;
}

TEST(BodiesDeterminism, SamePileSameResult) {
  LogCapture log;
  std::vector<Vector3> a = DropPile();
  std::vector<Vector3> b = DropPile();
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << "crate " << i;
  // The pile did fall and spread, so the comparison means something.
  EXPECT_LT(a.back().y, 10.0f);
}

}  // namespace

namespace {

// Ways of taking a sleeping crate's support away; each must wake the crate so it falls.
struct SupportLoss {
  const char* name;
  bool kinematicShelf;
  // A plain function pointer, so the lambdas in the table cannot capture anything; all they get is
  // the shelf.
  void (*take)(GameObject* shelf);
};

class SupportTaken : public Bodies, public ::testing::WithParamInterface<SupportLoss> {};

TEST_P(SupportTaken, SleepingBodyFalls) {
  GameObject* shelf = MakeObject("Shelf", {0, 2, 0});
  AddBox(shelf, {2, 0.2f, 2});
  if (GetParam().kinematicShelf) shelf->AddComponent<Rigidbody>()->isKinematic = true;
  // The shelf's top is at 2 + 0.1 and the crate's underside at 2.6 - 0.5, both 2.1, so the crate
  // starts out resting.
  Rigidbody* crate = MakeBody("Crate", {0, 2.6f, 0}, {1, 1, 1});
  Frames(20);
  crate->Sleep();
  Frames(2);
  // Bullet keeps what touches a kinematic body awake; a static shelf lets it sleep.
  if (!GetParam().kinematicShelf) {
    ASSERT_TRUE(crate->IsSleeping());
  }
  GetParam().take(shelf);
  // There is no ground in this scene, so the crate keeps falling and has no chance to sleep again.
  // 30 steps drop it about 1.8 m, well below the 2.0 checked.
  Frames(30);
  EXPECT_FALSE(crate->IsSleeping());
  EXPECT_LT(crate->transform()->position().y, 2.0f);
}

// Covers a static shelf moved, deactivated or left without its collider, and a kinematic one moved
// or destroyed. The name becomes part of the test's name, so it has to be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Ways, SupportTaken,
    ::testing::Values(
        SupportLoss{"StaticMoved", false,
                    [](GameObject* s) {
                      s->transform()->SetPosition({10, 2, 0});
                    }},
        SupportLoss{"StaticDeactivated", false, [](GameObject* s) { s->SetActive(false); }},
        SupportLoss{"ColliderDisabled", false,
                    [](GameObject* s) { s->GetComponent<BoxCollider>()->SetEnabled(false); }},
        SupportLoss{"KinematicMoved", true,
                    [](GameObject* s) {
                      s->transform()->SetPosition({10, 2, 0});
                    }},
        SupportLoss{"KinematicDestroyed", true, [](GameObject* s) { Destroy(s); }}),
    [](const ::testing::TestParamInfo<SupportLoss>& i) { return std::string(i.param.name); });

}  // namespace

namespace {

TEST_F(Bodies, OneStepPerFixedStepAndASlowFrameCannotSpiral) {
  Rigidbody* rb = MakeBody("Crate", {0, 100, 0}, {1, 1, 1});
  long long before = Physics::stepStats().steps;
  Frames(50, 50);
  EXPECT_EQ(Physics::stepStats().steps - before, 50);
  Frames(60, 60);  // 60 frames of 1/60 s: still 50 steps of 0.02 s
  // Still counted from the first reading, hence 50 + 50. Frames shorter than the fixed step must
  // sometimes run no step at all.
  EXPECT_EQ(Physics::stepStats().steps - before, 100);
  float y = rb->transform()->position().y;
  float v = rb->velocity().y;
  // A frame that took five seconds runs at most a third of a second of physics.
  before = Physics::stepStats().steps;
  engine->Step(5.0);
  long long slow = Physics::stepStats().steps - before;
  // The small addend keeps a quotient that rounding left just under a whole number from being cut
  // one too low. A third of a second over 0.02 s is 16.67, which gives 16 steps.
  EXPECT_EQ(slow, static_cast<long long>(Time::maximumDeltaTime() / Time::fixedDeltaTime() + 1e-3));
  // ... and the body fell for that third of a second only.
  float t = static_cast<float>(slow) * Time::fixedDeltaTime();
  // Starts from the height and speed read before the slow frame. The stepped fall differs from
  // this formula by about 0.03 m over 16 steps, within the tolerance.
  EXPECT_NEAR(rb->transform()->position().y, y + v * t - 0.5f * 9.81f * t * t, 0.1f);
}

}  // namespace
