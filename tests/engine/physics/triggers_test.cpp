/*
 * Pins down when trigger volumes report enter, stay and exit, and which objects hear of it. The
 * fixture puts a 2 m trigger box with a ContactLog at the origin; the tests then move, remove,
 * re-layer or put to sleep the bodies around it, run some frames and compare the logged strings in
 * order. Most visitors are kinematic, so they stay exactly where a test puts them. The
 * registration of ContactLog also lives here and serves the scene file tests.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/data/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"
#include "tests/engine/physics/PhysicsScene.h"

using namespace bs;
using namespace bs::test;

namespace bs::test {
BS_REGISTER_COMPONENT(ContactLog) {}
// Defined outside the unnamed namespace so that other test sources can link to it. The fixtures
// call it from SetUp, so it runs again for each of their tests.
void RegisterContactLog() {
  BS_TYPE(ContactLog);
}
}  // namespace bs::test

namespace {

class Triggers : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterContactLog();
    BS_TYPE(SwitchOffOnEnter);
    zone = MakeObject("Zone", {0, 0, 0});
    AddBox(zone, {2, 2, 2}, true);
    zoneLog = zone->AddComponent<ContactLog>();
  }
  // A kinematic box outside the zone, ready to be moved in by setting its transform.
  Rigidbody* Visitor(const std::string& name = "Visitor") {
    // At x 10 the half-metre box is far from the zone, whose faces lie 1 m from the origin.
    Rigidbody* rb = MakeBody(name, {10, 0, 0}, {0.5f, 0.5f, 0.5f}, 1, true);
    return rb;
  }
  GameObject* zone = nullptr;
  ContactLog* zoneLog = nullptr;
};

TEST_F(Triggers, EnterStayExitFollowTheVisitor) {
  Rigidbody* v = Visitor();
  auto* vlog = v->gameObject()->AddComponent<ContactLog>();
  Frames(3);
  EXPECT_TRUE(zoneLog->events.empty());

  v->transform()->SetPosition({0.5f, 0, 0});
  Frames(4);
  v->transform()->SetPosition({10, 0, 0});
  Frames(3);

  // Four frames inside give one enter and three stays; the first frame outside gives the exit and
  // no further stay.
  std::vector<std::string> expect = {"Enter:Visitor", "Stay:Visitor", "Stay:Visitor",
                                     "Stay:Visitor", "Exit:Visitor"};
  EXPECT_EQ(zoneLog->events, expect);
  // The visitor hears the same story about the zone.
  std::vector<std::string> mirror = {"Enter:Zone", "Stay:Zone", "Stay:Zone", "Stay:Zone",
                                     "Exit:Zone"};
  EXPECT_EQ(vlog->events, mirror);
}

TEST_F(Triggers, FallingDynamicBodyPassesThrough) {
  // The zone is a volume, not a floor: a dynamic body drops through it and out below.
  Rigidbody* rb = MakeBody("Crate", {0, 3, 0}, {0.5f, 0.5f, 0.5f});
  // Three seconds of fall. The box meets the zone's top after dropping 1.75 m, at about 5.9 m/s or
  // 0.12 m a frame, so it spends many frames inside and cannot skip the volume.
  Frames(150);
  EXPECT_LT(rb->transform()->position().y, -3.0f);
  // Changes() leaves the stays out, so the order can be checked without counting the frames of the
  // fall.
  EXPECT_EQ(zoneLog->Changes(), (std::vector<std::string>{"Enter:Crate", "Exit:Crate"}));
  EXPECT_GT(zoneLog->Count("Stay:Crate"), 0);
}

// Every way of taking the visitor out of the world while it is inside produces its exit.
struct Removal {
  // Becomes the end of the test's name, so it must be unique in the list and hold only letters,
  // digits or underscores.
  const char* name;
  // A plain function pointer, so the lambdas in the list cannot capture anything.
  void (*remove)(Rigidbody* visitor);
};

class TriggerRemoval : public Triggers, public ::testing::WithParamInterface<Removal> {};

TEST_P(TriggerRemoval, InsideVisitorLeavingTheWorldGivesItsExit) {
  Rigidbody* v = Visitor();
  v->transform()->SetPosition({0, 0, 0});
  Frames(2);
  ASSERT_EQ(zoneLog->Count("Enter:Visitor"), 1);
  // Some of these ways destroy the visitor, so nothing below may touch v; the log is checked by
  // name alone.
  GetParam().remove(v);
  Frames(3);
  EXPECT_EQ(zoneLog->Changes(), (std::vector<std::string>{"Enter:Visitor", "Exit:Visitor"}));
  // Changes() would hide a stay that came after the exit; the last raw event shows there was none.
  EXPECT_EQ(zoneLog->events.back(), "Exit:Visitor");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerRemoval,
    ::testing::Values(
        Removal{"Deactivate", [](Rigidbody* v) { v->gameObject()->SetActive(false); }},
        Removal{"Destroy", [](Rigidbody* v) { Destroy(v->gameObject()); }},
        Removal{"DisableCollider",
                [](Rigidbody* v) { v->GetComponent<BoxCollider>()->SetEnabled(false); }},
        Removal{"DestroyCollider", [](Rigidbody* v) { Destroy(v->GetComponent<BoxCollider>()); }},
        Removal{"DeactivateParent",
                [](Rigidbody* v) {
                  // The code switches off only the holder, so the exit has to follow from an
                  // inactive parent.
                  GameObject* holder = GameObject::Create("Holder");
                  v->transform()->SetParent(holder->transform());
                  holder->SetActive(false);
                }}),
    [](const ::testing::TestParamInfo<Removal>& i) { return std::string(i.param.name); });

TEST_F(Triggers, ReactivatedVisitorEntersAgain) {
  Rigidbody* v = Visitor();
  v->transform()->SetPosition({0, 0, 0});
  Frames(2);
  v->gameObject()->SetActive(false);
  Frames(2);
  // The visitor has not moved, so the second enter comes from the reactivation alone.
  v->gameObject()->SetActive(true);
  Frames(2);
  EXPECT_EQ(zoneLog->Changes(),
            (std::vector<std::string>{"Enter:Visitor", "Exit:Visitor", "Enter:Visitor"}));
}

TEST_F(Triggers, NoRigidBodyOnEitherSideGivesNothing) {
  GameObject* post = MakeObject("Post", {0, 0, 0});
  // The post stands in the middle of the zone from the start, so the silence is not for want of an
  // overlap.
  AddBox(post, {0.5f, 3, 0.5f});
  auto* postLog = post->AddComponent<ContactLog>();
  // A second static trigger overlapping the first one.
  GameObject* other = MakeObject("OtherZone", {0.5f, 0, 0});
  AddBox(other, {2, 2, 2}, true);
  Frames(5);
  post->transform()->SetPosition({0.2f, 0, 0});  // moved by game code, still static
  Frames(5);
  EXPECT_TRUE(zoneLog->events.empty());
  EXPECT_TRUE(postLog->events.empty());
}

TEST_F(Triggers, ChildColliderReportsToItsBody) {
  // A kinematic machine whose bucket is a child collider tagged "Nob".
  Rigidbody* machine = Visitor("Machine");
  auto* machineLog = machine->gameObject()->AddComponent<ContactLog>();
  // The position is relative to the machine. With the machine at z -3 the bucket lands at z 0 in
  // the middle of the zone, while the machine's own box ends at -2.75, short of the zone's face at
  // -1.
  GameObject* bucket = MakeObject("Bucket", {0, 0, 3}, machine->gameObject());
  bucket->SetTag("Nob");
  AddBox(bucket, {0.4f, 0.4f, 0.4f});
  auto* bucketLog = bucket->AddComponent<ContactLog>();
  Frames(2);

  // Only the bucket reaches into the zone.
  machine->transform()->SetPosition({0, 0, -3});
  Frames(2);
  ASSERT_FALSE(zoneLog->events.empty());
  EXPECT_EQ(zoneLog->events.front(), "Enter:Bucket");
  EXPECT_EQ(zoneLog->otherTags.front(), "Nob");
  EXPECT_TRUE(zoneLog->otherHasBodyAbove.front());
  // An event names the object that carries the collider, not the one that carries the body.
  EXPECT_EQ(zoneLog->Count("Enter:Machine"), 0);
  // On the moving side both hear of it: the object with the body and the child with the collider.
  EXPECT_EQ(machineLog->events.front(), "Enter:Zone");
  EXPECT_EQ(bucketLog->events.front(), "Enter:Zone");
  EXPECT_EQ(bucket->GetComponent<BoxCollider>()->attachedRigidbody(), machine);
}

TEST_F(Triggers, ArmPartMovedByGameCodeEntersAndLeaves) {
  Rigidbody* machine = Visitor("Machine");
  machine->transform()->SetPosition({0, 0, -4});
  GameObject* arm = MakeObject("Arm", {0, 0, 0}, machine->gameObject());
  AddBox(arm, {0.4f, 0.4f, 0.4f});
  Frames(2);
  EXPECT_TRUE(zoneLog->events.empty());
  // The machine itself stays at z -4, so only the child's local move can bring the arm to z 0.
  arm->transform()->SetLocalPosition({0, 0, 4});  // the arm reaches into the zone
  Frames(2);
  arm->transform()->SetLocalPosition({0, 0, 0});
  Frames(2);
  EXPECT_EQ(zoneLog->Changes(), (std::vector<std::string>{"Enter:Arm", "Exit:Arm"}));
}

TEST_F(Triggers, TriggerRidingOnABodyMeetsStaticColliders) {
  GameObject* wall = MakeObject("Wall", {5, 0, 0});
  AddBox(wall, {1, 4, 4});
  auto* wallLog = wall->AddComponent<ContactLog>();
  Rigidbody* cart = Visitor("Cart");
  // Here the trigger is the side with the body. That is enough for the static wall to hear of it,
  // unlike two static colliders, which give nothing.
  cart->GetComponent<BoxCollider>()->isTrigger = true;
  cart->transform()->SetPosition({5, 0, 0});
  Frames(3);
  EXPECT_EQ(wallLog->events.front(), "Enter:Cart");
}

TEST_F(Triggers, IgnoredLayerPairsStaySilent) {
  int vehicle = LayerMask::NameToLayer("Vehicle");
  // The value is used as a layer index below, so a negative one must stop the test here.
  ASSERT_GE(vehicle, 0);
  Physics::IgnoreLayerCollision(vehicle, 0);
  // Set as (vehicle, 0) and read as (0, vehicle): the order of a pair does not matter.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, vehicle));
  Rigidbody* v = Visitor();
  v->gameObject()->SetLayer(vehicle);
  v->transform()->SetPosition({0, 0, 0});
  Frames(3);
  EXPECT_TRUE(zoneLog->events.empty());

  // Passing false lifts the ban. The visitor already stands in the zone and does not move, so a
  // pair that overlaps when it becomes allowed must still give an enter.
  Physics::IgnoreLayerCollision(vehicle, 0, false);
  Frames(2);
  EXPECT_EQ(zoneLog->Count("Enter:Visitor"), 1);
}

TEST_F(Triggers, LayerMatrixBelongsToOneEngine) {
  Physics::IgnoreLayerCollision(9, 0);
  // The first engine must be gone before the second is built; assignment alone would construct the
  // new one while the old still lives. The fixture's zone pointers are stale from here on.
  engine.reset();
  engine = std::make_unique<Engine>();
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(9, 0));
}

// A handler that switches off the object it was told about must not get more calls for it.
class SwitchOffOnEnter : public Behaviour {
  BS_COMPONENT(SwitchOffOnEnter)
 public:
  int enters = 0, stays = 0, exits = 0;
  void OnTriggerEnter(Collider* other) override {
    ++enters;
    // Switches the visitor off while its enter is still being delivered.
    other->gameObject()->SetActive(false);
  }
  void OnTriggerStay(Collider*) override { ++stays; }
  void OnTriggerExit(Collider*) override { ++exits; }
};
BS_REGISTER_COMPONENT(SwitchOffOnEnter) {}

TEST_F(Triggers, HandlerSwitchingTheVisitorOffGetsOneExit) {
  auto* h = zone->AddComponent<SwitchOffOnEnter>();
  Rigidbody* a = Visitor("A");
  Rigidbody* b = Visitor("B");
  a->transform()->SetPosition({0.5f, 0, 0});
  b->transform()->SetPosition({-0.5f, 0, 0});
  Frames(3);
  // Both visitors fit in the zone without touching each other. Each is switched off within its own
  // enter, so it still gets its one exit but never lasts to a stay.
  EXPECT_EQ(h->enters, 2);
  EXPECT_EQ(h->exits, 2);
  EXPECT_EQ(h->stays, 0);
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_FALSE(b->gameObject()->activeSelf());
}

}  // namespace

namespace {

TEST_F(Triggers, HoldingAVisitorKinematicInsideKeepsItInside) {
  // A parking spot holds the arriving vehicle still by making it kinematic and lets it go
  // later: the spot must not see it leave and arrive again.
  MakeGround();
  zone->transform()->SetPosition({0, 0.5f, 0});
  // Starts already inside the zone, 0.1 m above the ground, and drops onto it.
  Rigidbody* car = MakeBody("Car", {0, 0.6f, 0}, {1, 1, 1}, 800);
  Frames(10);
  ASSERT_EQ(zoneLog->Count("Enter:Car"), 1);
  car->isKinematic = true;
  Frames(10);
  car->isKinematic = false;
  Frames(10);
  car->gameObject()->GetComponent<BoxCollider>()->size = {1.2f, 1, 1.2f};  // rebuilt shape
  Frames(10);
  EXPECT_EQ(zoneLog->Changes(), std::vector<std::string>{"Enter:Car"});
  // Four runs of 10 frames make 40: the first gives the enter and the other 39 a stay each.
  // Neither the kinematic switches nor the new size may cost or add one.
  EXPECT_EQ(zoneLog->Count("Stay:Car"), 39);
}

}  // namespace

namespace {

TEST_F(Triggers, SleepingBodyHearsTheZoneMoveAway) {
  MakeGround();
  zone->transform()->SetPosition({0, 0.5f, 0});
  Rigidbody* crate = MakeBody("Crate", {0, 0.5f, 0}, {1, 1, 1});
  Frames(5);
  crate->Sleep();
  Frames(5);
  // If the crate were awake, the move below would not test a sleeping body.
  ASSERT_TRUE(crate->IsSleeping());
  // Only the zone moves; the crate neither moves nor is told to wake.
  zone->transform()->SetPosition({30, 0.5f, 0});
  Frames(5);
  EXPECT_EQ(zoneLog->Changes(), (std::vector<std::string>{"Enter:Crate", "Exit:Crate"}));
  // Moved onto the sleeping crate again: it enters again.
  crate->Sleep();
  zone->transform()->SetPosition({0, 0.5f, 0});
  Frames(5);
  EXPECT_EQ(zoneLog->Changes(),
            (std::vector<std::string>{"Enter:Crate", "Exit:Crate", "Enter:Crate"}));
}

}  // namespace

namespace {

TEST_F(Triggers, ArmSwingingInsideStaysInside) {
  Rigidbody* machine = Visitor("Machine");
  machine->transform()->SetPosition({0, 0, -4});
  GameObject* arm = MakeObject("Arm", {0, 0, 4}, machine->gameObject());
  AddBox(arm, {0.4f, 0.4f, 0.4f});
  // The arm stays inside at any angle: it swings at most 0.3 m sideways and its box has a half
  // diagonal of 0.2 · √2 = 0.28 m, together 0.58 m of the 1 m available.
  for (int i = 0; i < 30; ++i) {
    // Small moves every frame, always within the zone.
    arm->transform()->SetLocalPosition({0.3f * std::sin(i * 0.5f), 0.2f * std::cos(i * 0.3f), 4});
    arm->transform()->SetLocalRotation(Quaternion::Euler(0, 10.0f * i, 0));
    Frame();
  }
  EXPECT_EQ(zoneLog->Changes(), std::vector<std::string>{"Enter:Arm"});
  // Thirty frames: one enter, then 29 stays without a gap.
  EXPECT_EQ(zoneLog->Count("Stay:Arm"), 29);
}

}  // namespace
