/*
 * Drives a CameraManager with simulated input over whole frames, then reads the outcome from the
 * transforms, the lens and the manager's own angles. The fixture builds a new hierarchy for each
 * of its tests, which set fields or states first, run frames next and measure last. Eased values
 * get 100 to 200 frames to settle, while values that must change at once are read after a single
 * frame. The last test builds its own engine, because it needs a scene without a main camera.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/cameras/CameraManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace bs;
using game::CameraManager;
using game::CameraState;

// A layer index, not a mask: objects take the 8 as it is, while the manager's mask needs 1 << 8 =
// 256.
constexpr int kScenery = 8;

// Fills in only the name and pitch limits; the other fields keep their defaults until a test sets
// them.
CameraState State(const char* id, float minAngle, float maxAngle) {
  CameraState s;
  s.id = id;
  s.minAngle = minAngle;
  s.maxAngle = maxAngle;
  return s;
}

// The rig as the excavator's camera has it: root (the manager) > pivot > holder > camera.
class Rig : public test::EngineTest {
 protected:
  void SetUp() override {
    test::EngineTest::SetUp();
    // Input outlives a single test, so axes left over from an earlier one would turn this rig.
    Input::ResetInputAxes();
    VirtualInput::Reset();
    target = GameObject::Create("Excavator");
    root = GameObject::Create("ExcavatorCam");
    GameObject* pivot = GameObject::Create("Pivot");
    holder = GameObject::Create("Holder");
    camObj = GameObject::Create("Camera");
    pivot->transform()->SetParent(root->transform());
    holder->transform()->SetParent(pivot->transform());
    camObj->transform()->SetParent(holder->transform());
    // The -6 here and the 50 degree lens below are the rig's own defaults: the camera returns to
    // them when a state asks for the default values.
    holder->transform()->SetLocalPosition({0, 0, -6});
    // The manager finds its camera by this tag; without one it logs an error and never becomes
    // ready.
    camObj->SetTag("MainCamera");
    cam = camObj->AddComponent<Camera>();
    cam->fieldOfView = 50;
    rig = root->AddComponent<CameraManager>();
    rig->target = target->transform();
    // Despite the field's name, these are the layers that do pull the camera in. A wall on a layer
    // outside the mask has no effect.
    rig->ignoreLayers = 1 << kScenery;
    // With no smoothing a swipe counts in full within its frame, so angles can be checked after
    // one Frame().
    rig->turnSmooth = 0;
  }
  void TearDown() override {
    VirtualInput::Reset();
    test::EngineTest::TearDown();
  }
  // Sits on the scenery layer unless told otherwise, so by default it pulls the camera in. The
  // size goes to the collider and the transform keeps its scale.
  GameObject* Wall(Vector3 at, Vector3 size, int layer = kScenery) {
    GameObject* w = GameObject::Create("Wall");
    w->SetLayer(layer);
    w->transform()->SetPosition(at);
    w->AddComponent<BoxCollider>()->size = size;
    return w;
  }
  // Local to the pivot: 0 is at the pivot and more negative is further back.
  float HolderZ() const { return holder->transform()->localPosition().z; }

  GameObject *target, *root, *holder, *camObj;
  Camera* cam;
  CameraManager* rig;
};

TEST_F(Rig, PullsInFrontOfAWallRightBehindTheTarget) {
  rig->holdCamera = true;  // no look input: the pivot looks straight along +z
  Wall({0, 0, -3}, {6, 6, 0.5f});
  Frames(150);
  // The wall is 0.5 deep around z = -3, so its near face is 2.75 behind the pivot. The camera
  // stops at that distance divided by 1.5, about 1.83.
  EXPECT_NEAR(HolderZ(), -2.75f / 1.5f, 1e-3);
}

// Same wall as in the test before, but on layer 0, which the mask leaves out, so the full distance
// of 6 remains.
TEST_F(Rig, OnlyTheChosenLayersPullTheCameraIn) {
  rig->holdCamera = true;
  Wall({0, 0, -3}, {6, 6, 0.5f}, 0);
  Frames(100);
  EXPECT_NEAR(HolderZ(), -6, 1e-3);
}

TEST_F(Rig, GeometryBesideTheLinePullsInToTheFarthestSamplePointThatTouchesIt) {
  rig->holdCamera = true;
  // Beside sample point 3 of 0..4 (z = -4.5), half a unit to the right of the line.
  Wall({0.6f, 0, -4.5f}, {0.2f, 0.2f, 0.4f});
  // The box spans x from 0.5 to 0.7, so the straight line at x = 0 misses it and only the check
  // around the sample points can find it. Five points over 6 units lie 1.5 apart, which puts point
  // 3 at 4.5, and 4.5 / 1.5 gives 3.
  Frames(150);
  EXPECT_NEAR(HolderZ(), -4.5f / 1.5f, 1e-3);
  // Nothing beside it any more: back out to the state's distance.
  Destroy(GameObject::Find("Wall"));
  Frames(150);
  EXPECT_NEAR(HolderZ(), -6, 1e-3);
}

// The lower limit is the negated minAngle, so -5 means the pitch can't go below +5, and 20 lets it
// go down to -20. For example, a mouse value of 20 asks for -110 and ends at 5 or -20, depending
// on the state.
TEST_F(Rig, DefaultStateHoldsThePitchBetweenMinusItsMinimumAndItsMaximum) {
  struct Case {
    float minAngle, maxAngle, mouseY, pitch;
  };
  // Each frame moves the pitch by -5.5 x "Mouse Y" (the controller rate, set at start).
  for (Case c : {Case{-5, 60, -20, 60}, Case{-5, 60, 20, 5}, Case{20, 40, -20, 40},
                 Case{20, 40, 20, -20}, Case{20, 40, -1, 5.5f}}) {
    SCOPED_TRACE(testing::Message() << c.minAngle << " " << c.maxAngle << " " << c.mouseY);
    rig->cameraStates = {State("Normal", c.minAngle, c.maxAngle)};
    // Run again by hand after the states are replaced, so that each case begins from a start with
    // its own limits.
    rig->Start();
    VirtualInput::SetAxis("Mouse Y", c.mouseY);
    Frame();
    VirtualInput::SetAxis("Mouse Y", 0);
    EXPECT_NEAR(rig->tiltAngle(), c.pitch, 1e-3);
    Frames(200);
    float pitch = root->transform()->Find("Pivot")->localEulerAngles().x;
    // Euler angles read back as 0 to 360, so a pitch of -20 arrives as 340.
    if (pitch > 180) pitch -= 360;
    EXPECT_NEAR(pitch, c.pitch, 1e-2);
    // Back to level for the next case.
    VirtualInput::SetAxis("Mouse Y", c.pitch / 5.5f);
    // The last case relies on this step: the one before it ends at -20, this input adds 20, and
    // from 0 a mouse value of -1 then gives exactly 5.5.
    Frame();
    VirtualInput::SetAxis("Mouse Y", 0);
  }
}

// A swipe of 2 at the rate of 5.5 is worth 11 degrees. Without smoothing all of it lands in one
// frame; with 0.1 less than half may.
TEST_F(Rig, SwipeTurnsAtOnceWithoutSmoothingAndLagsWithIt) {
  for (float smooth : {0.0f, 0.1f}) {
    SCOPED_TRACE(smooth);
    rig->turnSmooth = smooth;
    // The angle carries over from one pass to the next, so only the difference is compared.
    const float before = rig->lookAngle();
    VirtualInput::SetAxis("Mouse X", 2);
    Frame();
    VirtualInput::SetAxis("Mouse X", 0);
    const float turned = rig->lookAngle() - before;
    if (smooth == 0)
      EXPECT_NEAR(turned, 11, 1e-4);
    else
      EXPECT_LT(turned, 11 * 0.5f);
    // Lets the look angle and the root's eased turn settle before the next pass and the final
    // check.
    Frames(100);
  }
  EXPECT_NEAR(root->transform()->eulerAngles().y, rig->lookAngle(), 0.05f)
      << "the root turns to the look angle";
}

TEST_F(Rig, StatesSetDistanceLensAndPivotOrTakeTheDefaults) {
  CameraState far = State("Far", 5, 60);
  far.cameraZ = -10;
  far.cameraFov = 0;  // below 1: the lens goes to 2 degrees
  far.pivotPosition = {0, 2, 0};
  CameraState same = State("Same", 5, 60);
  // The flags win over the values set below, so -20, 90 and {5, 5, 5} must never show; the rig's
  // own -6, 50 and zero offset return instead.
  same.useDefualtCameraZ = same.useDefualtFov = same.useDefualtPosition = true;
  same.cameraZ = -20;
  same.cameraFov = 90;
  same.pivotPosition = {5, 5, 5};
  rig->holdCamera = true;
  rig->cameraStates = {far, same};
  Frame();
  EXPECT_EQ(rig->activeStateID, "defualt") << "no state named Normal";
  rig->ChangeState("Far");
  Frames(200);
  EXPECT_NEAR(HolderZ(), -10, 1e-3);
  EXPECT_NEAR(cam->fieldOfView, 2, 1e-3);
  EXPECT_NEAR(root->transform()->Find("Pivot")->localPosition().y, 2, 1e-3);
  rig->ChangeState("Same");
  Frames(200);
  EXPECT_NEAR(HolderZ(), -6, 1e-3);
  EXPECT_NEAR(cam->fieldOfView, 50, 1e-3);
  EXPECT_NEAR(root->transform()->Find("Pivot")->localPosition().y, 0, 1e-3);
  // An unknown name is ignored and the active state stays.
  rig->ChangeState("Nowhere");
  EXPECT_EQ(rig->activeStateID, "Same");
}

// The second argument turns on the chase mode even when the named state is already active, so an
// early return for an unchanged state must not skip it. In this mode the root takes the target's
// heading and the pivot settles at a pitch of 10.
TEST_F(Rig, ChangingToTheActiveStateStillSetsTheChaseMode) {
  rig->addDefualtAsNormal = true;
  target->transform()->SetPositionAndRotation({3, 0, 4}, Quaternion::Euler(0, 90, 0));
  Frame();
  EXPECT_EQ(rig->activeStateID, "Normal");
  rig->ChangeState("Normal", true);
  EXPECT_TRUE(rig->isSmoothFollow);
  EXPECT_EQ(rig->activeStateID, "Normal");
  Frames(200);
  EXPECT_EQ(root->transform()->position(), (Vector3{3, 0, 4}));
  EXPECT_NEAR(root->transform()->eulerAngles().y, 90, 0.05f) << "turned to the target's heading";
  EXPECT_NEAR(root->transform()->Find("Pivot")->localEulerAngles().x, 10, 1e-3);
}

TEST_F(Rig, OrbitModeFollowsTheTargetWithItsOffset) {
  rig->targetPosOffset = {0, 1.5f, 0};
  target->transform()->SetPosition({10, 0, -4});
  Frames(200);
  EXPECT_NEAR(Vector3::Distance(root->transform()->position(), {10, 1.5f, -4}), 0, 1e-3);
}

// The manager still registers itself as the instance when it finds no camera; only ready() tells
// that it can't work.
TEST(CameraManagerAlone, WithoutAMainCameraItLogsAndStaysStill) {
  LogCapture log;
  Engine engine;
  GameObject* root = GameObject::Create("Rig");
  auto* rig = root->AddComponent<CameraManager>();
  engine.RunFrames(3);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "There is No Camera Taged as Main Camera"));
  EXPECT_FALSE(rig->ready());
  EXPECT_EQ(CameraManager::Instance(), rig);
  Destroy(root);
  // The object is destroyed over a frame, so the instance is asked for only after one has run.
  engine.RunFrames(1);
  EXPECT_EQ(CameraManager::Instance(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "There Is No CameraManager In The Scene"));
}

}  // namespace
