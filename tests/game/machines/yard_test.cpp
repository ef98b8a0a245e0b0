/*
 * The complete yard scene is loaded and worked mostly through its on-screen buttons, to check that
 * scene data, panels, cameras and machines are wired together. A test usually taps a chooser
 * button to give one machine the controls, holds a control on that machine's panel for some
 * frames, lets go, and compares positions or active states with those taken before. The list of
 * machine names drives the checks that cover the whole row. A separate fixture with an offscreen
 * renderer takes pictures of the same scene.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/vehicles/CarController.h"
#include "game/cameras/CameraManager.h"
#include "game/core/GameManager.h"
#include "game/machines/CraneController.h"
#include "game/machines/MoveMachine.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/OffscreenGl.h"

namespace {

using namespace bs;
using game::GameManager;

// The roots of the machines sit on the first layer and the colliders of their moving parts on the
// second; the parking test holds each machine to this, apart from Truck2.
constexpr int kVehicleLayer = 9;
constexpr int kToolLayer = 14;

// Every machine parked in the yard's row, by object name under "Vehicles".
const std::vector<std::string> kRow = {
    "Crane",           "Truck2",      "CementMachine", "Floor_Grinder", "Painter",
    "PlayerCar",       "FollowMeCar", "MoonBuggy",     "RoyalCar",      "AmbulancePlayer",
    "PoliceCarPlayer", "Plough",      "Seeder",        "FarmerTruck",   "RoadBuilder"};

// Shared by the two fixtures, which have different base classes. It must run before
// LoadSceneNow(0), which takes its scene from this list.
void UseYardBuildList() {
  SceneManager::SetBuildList({{"Yard", "scenes/Yard.json", nullptr}});
}

// Gives null for a machine that is missing or inactive, so a null check also tells whether it is
// showing.
GameObject* Vehicle(const std::string& name) {
  return GameObject::Find("Vehicles/" + name);
}

class Yard : public test::EngineTest {
 protected:
  void SetUp() override {
    test::EngineTest::SetUp();
    GameManager::ResetForTests();
    Input::ResetInputAxes();
    VirtualInput::Reset();
    UseYardBuildList();
    ASSERT_TRUE(engine->LoadSceneNow(0));
    // One frame lets the scene's scripts start before a test touches anything.
    Frame();
  }
  void TearDown() override {
    VirtualInput::Reset();
    Input::ResetInputAxes();
    test::EngineTest::TearDown();
  }
  // A missing or hidden control is reported with its path, but the test goes on; with no
  // RectTransform the touch lands at the zero point.
  Vector2 ScreenCentre(const std::string& path) {
    GameObject* go = GameObject::Find(path);
    EXPECT_TRUE(go && go->activeInHierarchy()) << path;
    auto* rt = go ? go->GetComponent<RectTransform>() : nullptr;
    if (!rt) return {};
    Canvas::ForceUpdateCanvases();
    Rect r = rt->screenRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  }
  // Leaves the finger down, so a test can run frames while the control is held. Each Press needs
  // its Release before the next one, because both use the same finger.
  void Press(const std::string& path) {
    Input::SimulateTouch(kFinger, TouchPhase::Began, ScreenCentre(path));
    Frame();
  }
  void Release(const std::string& path) {
    // The centre is worked out again here, so the control must still be showing when the finger
    // lifts.
    Input::SimulateTouch(kFinger, TouchPhase::Ended, ScreenCentre(path));
    Frame();
  }
  void Tap(const std::string& path) {
    Press(path);
    Release(path);
  }
  static constexpr int kFinger = 3;
};

TEST_F(Yard, LoadsCleanlyWithEveryMachineParkedAndReady) {
  EXPECT_FALSE(log->Contains(LogLevel::Error, "")) << "the yard loads without errors";
  EXPECT_FALSE(log->Contains("in the inspector !"));
  // Lower than any position in the yard, so the first machine passes the left-to-right check.
  float lastX = -1e9f;
  for (const std::string& name : kRow) {
    SCOPED_TRACE(name);
    GameObject* v = Vehicle(name);
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->CompareTag("Player"));
    if (name != "Truck2") {
      EXPECT_EQ(v->layer(), kVehicleLayer);
    }
    EXPECT_TRUE(v->GetComponent<Rigidbody>());
    ASSERT_TRUE(v->GetComponent<Collider>()) << "the body collider is on the root";
    EXPECT_FALSE(v->GetComponent<Collider>()->isTrigger);
    const bool pad = v->GetComponent<game::MoveMachine>() != nullptr;
    // Comparing the two answers for inequality demands exactly one kind of drive: a machine with
    // both fails, and so does one with neither.
    EXPECT_NE(pad, v->GetComponent<CarController>() != nullptr)
        << "driven by the arrow pad or by a car controller";
    // Parked in a row, left to right, and standing on its wheels rather than lying about.
    const Vector3 at = v->transform()->position();
    EXPECT_GT(at.x, lastX);
    lastX = at.x;
    // An up vector within about 11 degrees of vertical passes, which leaves room for the
    // suspension to settle.
    EXPECT_GT(Vector3::Dot(v->transform()->up(), Vector3::up()), 0.98f);
    EXPECT_LT(std::abs(at.y), 0.6f);
    // Only the crane may drive at the start; the others wait for their button.
    if (auto* cc = v->GetComponent<CarController>()) {
      EXPECT_EQ(cc->canControl, name == "Crane");
    }
    // The house truck stays as the shipped house levels know it (its loads are solid parts).
    if (name == "Truck2") continue;
    // The argument brings in inactive children too, so a tool that is hidden at the start is
    // checked as well.
    for (Collider* c : v->GetComponentsInChildren<Collider>(true)) {
      // Skips the body collider, checked above, and objects whose name begins with "Wheel"; rfind
      // from position 0 is a starts-with test. Everything left must be a trigger, so that tools do
      // not push against the ground or other machines as solid bodies.
      if (c->gameObject() == v || c->gameObject()->name().rfind("Wheel", 0) == 0) continue;
      EXPECT_EQ(c->gameObject()->layer(), kToolLayer) << c->gameObject()->path();
      EXPECT_TRUE(c->isTrigger) << c->gameObject()->path();
    }
  }
  for (const char* prop :
       {"Yard/DirtPile", "Yard/Tree", "Yard/DrillRock", "Yard/ForkPallet", "Yard/CraneLoad",
        "Yard/CraneMark", "Vehicles/ExcavatorSpot", "Vehicles/Excavator"})
    EXPECT_TRUE(GameObject::Find(prop)) << prop;
}

TEST_F(Yard, ChoosingAMachineHandsItTheControlsCameraAndPanel) {
  struct Case {
    const char* vehicle;
    const char* panel;   // shown
    const char* hidden;  // not shown
  };
  // The cases run in one scene without a reload, so each also checks that the machine chosen
  // before it gave up its panel, camera and controls.
  for (Case c : {Case{"Floor_Grinder", "PadControls", "DriveControls"},
                 Case{"PoliceCarPlayer", "DriveControls", "CraneControls"},
                 Case{"Crane", "CraneControls", "PadControls"}}) {
    SCOPED_TRACE(c.vehicle);
    Tap(std::string("Canvas/Chooser/Choose_") + c.vehicle);
    EXPECT_TRUE(GameObject::Find(std::string("Canvas/Panels/") + c.panel));
    EXPECT_FALSE(GameObject::Find(std::string("Canvas/Panels/") + c.hidden));
    EXPECT_TRUE(GameObject::Find(std::string("Cameras/Cam_") + c.vehicle));
    int cams = 0;
    // Only active objects are found by path, so this counts the cameras switched on; a total of
    // one means the previous camera went off.
    for (const std::string& v : kRow) cams += GameObject::Find("Cameras/Cam_" + v) ? 1 : 0;
    EXPECT_EQ(cams, 1) << "one camera at a time";
    for (const std::string& v : kRow) {
      if (auto* cc = Vehicle(v)->GetComponent<CarController>()) {
        EXPECT_EQ(cc->canControl, v == c.vehicle) << v;
      }
    }
  }
}

TEST_F(Yard, LookAroundHandsTheViewToTheOrbitRigThatTurnsBySwiping) {
  Tap("Canvas/Chooser/Choose_Overview");
  GameObject* rigObj = GameObject::Find("Cameras/OverviewRig");
  ASSERT_TRUE(rigObj);
  // The rig replaces the cameras of all the machines, so none of them may still be active.
  for (const std::string& v : kRow) EXPECT_FALSE(GameObject::Find("Cameras/Cam_" + v)) << v;
  EXPECT_FALSE(GameObject::Find("Canvas/Panels/DriveControls"));
  auto* rig = rigObj->GetComponent<game::CameraManager>();
  ASSERT_TRUE(rig && rig->ready());
  EXPECT_EQ(Camera::main(), rigObj->GetComponentInChildren<Camera>());
  VirtualInput::SetAxis("Mouse X", 1);
  // The swipe is held for 0.4 s and then let go. The two seconds that follow give the rig time to
  // come to rest, so that its real heading can be compared with the angle it was asked for.
  Frames(20);
  VirtualInput::SetAxis("Mouse X", 0);
  Frames(100);
  EXPECT_GT(rig->lookAngle(), 50);
  EXPECT_NEAR(rigObj->transform()->eulerAngles().y, rig->lookAngle(), 0.5f);
}

TEST_F(Yard, DrivePedalsMoveOnlyTheChosenCar) {
  Tap("Canvas/Chooser/Choose_PlayerCar");
  // Both positions are taken before the cars settle, so the 0.3 allowed to the police car has to
  // cover its settling too.
  const Vector3 car0 = Vehicle("PlayerCar")->transform()->position();
  const Vector3 police0 = Vehicle("PoliceCarPlayer")->transform()->position();
  Frames(50);  // settle on the wheels
  Press("Canvas/Panels/DriveControls/Forward");
  // Two seconds on the pedal. The finger stays down throughout, so the car is driven by the button
  // itself and not by a value set in code.
  Frames(100);
  Release("Canvas/Panels/DriveControls/Forward");
  const Vector3 car1 = Vehicle("PlayerCar")->transform()->position();
  EXPECT_GT(car1.z - car0.z, 2.0f) << "the car drove forward out of its bay";
  EXPECT_LT(Vector3::Distance(Vehicle("PoliceCarPlayer")->transform()->position(), police0), 0.3f);
}

// The arrow pad's forward arrow drives the pad machines straight ahead (their front is -Z):
// the ground's friction must not swing them round while they go.
TEST_F(Yard, ThePadMachinesDriveStraightAheadOnTheForwardArrow) {
  for (const char* name : {"Floor_Grinder", "Painter"}) {
    SCOPED_TRACE(name);
    Tap(std::string("Canvas/Chooser/Choose_") + name);
    Transform* t = Vehicle(name)->transform();
    // The machine rests for half a second before its position and heading are recorded, so
    // settling is not mistaken for veering.
    Frames(25);
    const Vector3 from = t->position();
    const float heading = t->eulerAngles().y;
    Press("Canvas/Panels/PadControls/joyStick_BG/Forward");
    Frames(75);
    Release("Canvas/Panels/PadControls/joyStick_BG/Forward");
    // Measured only after it has had time to coast, so a swing that comes as the machine slows
    // down is caught as well.
    Frames(25);
    const Vector3 moved = t->position() - from;
    // The pad machines face -Z, so driving ahead makes z smaller: the run must cover more than 2
    // units that way.
    EXPECT_LT(moved.z, -2.0f) << "it drove ahead";
    EXPECT_LT(std::abs(moved.x), 0.1f) << "and did not veer";
    EXPECT_NEAR(t->eulerAngles().y, heading, 0.5f);
  }
}

// The crane lifts its load onto the mark through its own panel: hold "extend" until the hook
// hangs over the mark, let the rope out with the slider, and the drop zone takes the load.
TEST_F(Yard, CraneSetsItsLoadDownOnTheMark) {
  // Starts at one so that a single report brings it to 0; a second report would show as -1.
  GameManager::Instance().Objectives = 1;
  GameObject* crane = Vehicle("Crane");
  auto* cc = crane->GetComponent<game::CraneController>();
  ASSERT_TRUE(cc && cc->ropeLength) << "the panel's slider is wired to the crane";
  GameObject* hookLoad =
      GameObject::Find("Vehicles/Crane/ExtenderRail/Extender/Head/Hook/HookLoad");
  ASSERT_TRUE(hookLoad);
  Transform* hook = crane->transform()->Find("ExtenderRail/Extender/Head/Hook");
  Transform* mark = GameObject::Find("Yard/CraneMark")->transform();
  const float startGap = std::abs(hook->position().z - mark->position().z);
  // Guards the check further down: if the hook began over the mark, extending the arm would prove
  // nothing.
  EXPECT_GT(startGap, 1.5f) << "the hook starts away from the mark";

  Frames(25);  // the crane settles on its tracks
  Press("Canvas/Panels/CraneControls/Extend");
  // Fifteen seconds, enough for the arm to run out to its end at local x -20, where the hook is
  // over the mark.
  Frames(15 * 50);
  Release("Canvas/Panels/CraneControls/Extend");
  EXPECT_NEAR(cc->extenderArm->localPosition().x, -20, 0.1f);
  EXPECT_LT(std::abs(hook->position().z - mark->position().z), 0.4f)
      << "the hook hangs over the mark";
  // Being over the mark is not enough. The load must stay on the hook until the rope is let out,
  // or the drop zone would be taking it from the air.
  EXPECT_TRUE(hookLoad->activeSelf()) << "still in the air: nothing dropped yet";
  EXPECT_EQ(GameManager::Instance().Objectives, 1);

  // Set on the slider and not on the crane, so the link from panel to crane is tested too. The
  // arm's y scale is the slider value negated: 5.5 gives -5.5.
  cc->ropeLength->SetValue(5.5f);
  Frames(5);
  EXPECT_EQ(cc->mainArm->localScale().y, -5.5f);
  // Two more seconds for the load to reach the drop zone and be swapped for the crate standing
  // there.
  Frames(100);
  EXPECT_FALSE(hookLoad->activeSelf()) << "the load left the hook";
  EXPECT_TRUE(GameObject::Find("Yard/CraneMark/Placed/Crate")) << "and stands on the mark";
  EXPECT_EQ(GameManager::Instance().Objectives, 0) << "the job was reported once";
  EXPECT_TRUE(Vehicle("Crane")->GetComponent<CarController>()->canControl);
}

// One picture of each machine in the yard, from three-quarters in front, written next to the
// test program. Each machine must stand out in its own picture: hiding it changes the frame.
class YardPictures : public test::OffscreenGlTest {};

TEST_F(YardPictures, EachMachineShowsInItsOwnPicture) {
  if (IsSkipped()) return;
  UseYardBuildList();
  ASSERT_TRUE(engine->LoadSceneNow(0));
  engine->RunFrames(5, 60);
  GameObject* canvas = GameObject::Find("Canvas");
  // The panels would cover part of each picture.
  if (canvas) canvas->SetActive(false);
  // With the scene's own cameras off, the one created next is the only view left to draw.
  for (Camera* c : Camera::allCameras()) c->gameObject()->SetActive(false);
  GameObject* shotCam = GameObject::Create("ShotCamera");
  shotCam->AddComponent<Camera>()->fieldOfView = 45;
  std::filesystem::create_directories("yard");
  for (const std::string& name : kRow) {
    SCOPED_TRACE(name);
    GameObject* v = Vehicle(name);
    ASSERT_TRUE(v);
    Transform* t = v->transform();
    const bool big = name == "Crane";
    const bool small = name == "Floor_Grinder" || name == "Painter";
    // The aim point is raised from the machine's origin to about the middle of its body; the crane
    // is taller and needs 4 instead of 1.
    const Vector3 look = t->position() + Vector3{0, big ? 4.0f : 1.0f, 0};
    // Three-quarters in front; the pad machines' front is their -Z.
    const Vector3 view = big     ? Vector3{9, 4, 16}
                         : small ? Vector3{-2.6f, 1.8f, -3.6f}
                                 : Vector3{4.6f, 2.4f, 6.2f};
    // The offset is turned with the machine, so the view stays three-quarters in front whatever
    // way it is parked.
    const Vector3 eye = look + t->rotation() * view;
    shotCam->transform()->SetPosition(eye);
    shotCam->transform()->LookAt(look);
    auto with = Shot("yard/" + name + ".png");
    // The camera does not move between the two shots, so the pixels that differ are those the
    // machine or its shadow covers.
    v->SetActive(false);
    auto without = Shot("yard/" + name + "_hidden.png");
    // Switched back on before the next machine, whose picture may show this one in the background.
    v->SetActive(true);
    std::filesystem::remove("yard/" + name + "_hidden.png");
    // Both pictures must exist before the loops below read through them.
    ASSERT_TRUE(with && without);
    int changed = 0;
    for (int y = 0; y < with->height; ++y)
      for (int x = 0; x < with->width; ++x) {
        Color a = with->GetPixel(x, y), b = without->GetPixel(x, y);
        // The differences of the three channels are added up, so slight noise is ignored: 0.03 in
        // each makes 0.09 and is not counted, while 0.05 in each makes 0.15 and is.
        if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.1f) ++changed;
      }
    // At least a tenth of the pixels must change; in a 640 by 480 picture that is more than 30720.
    EXPECT_GT(changed, with->width * with->height / 10) << "the machine fills its picture";
  }
}

}  // namespace
