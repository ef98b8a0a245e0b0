/*
 * Tests the chase camera behind a vehicle: its lens, placement, turning, line of sight, fixed
 * viewpoints and change of target, plus the adapter through which the game retargets it. A scene
 * holds a truck with a body and a car controller, and a camera rig that follows it. Tests move the
 * truck or alter the camera's fields, run frames, and compare the rig's transform with positions
 * worked out by hand. The line of sight is also asked for directly, which gives the distance
 * without the placement step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/vehicles/CarController.h"
#include "game/cameras/MainCamera.h"
#include "game/cameras/VehicleCamera.h"
#include "game/core/GameManager.h"

using namespace game;

namespace {

using namespace bs;

// A layer index; the camera's mask needs it shifted, as 1 << 8.
constexpr int kWallLayer = 8;

// Member order matters: the engine must exist before the objects, and the truck and rig before
// their components are added.
struct ChaseScene {
  Engine engine;
  GameObject* truck = GameObject::Create("Truck2");
  Rigidbody* body = truck->AddComponent<Rigidbody>();
  CarController* car = truck->AddComponent<CarController>();
  GameObject* rig = GameObject::Create("mainCam");
  Camera* cam = rig->AddComponent<Camera>();
  VehicleCamera* chase = nullptr;
  ChaseScene() {
    // The game state is shared by the whole process and holds a reference to the main camera, so
    // one from an earlier scene is dropped here.
    GameManager::ResetForTests();
    // Without gravity or drag the body keeps the speed it is given, so the lens can be checked
    // against a constant value.
    body->useGravity = false;
    body->drag = 0;
    chase = rig->AddComponent<VehicleCamera>();
    chase->target = truck->transform();
  }
  // Drives the body at a steady speed (km/h) with nothing in its way.
  void SetSpeed(float kmh) { body->SetVelocity({0, 0, kmh / 3.6f}); }
};

// The lens starts at 60 degrees and gains 1 for every 10 km/h, up to 90: 250 km/h gives 60 + 25 =
// 85, while 300 and 600 both give 90.
TEST(VehicleCamera, FieldOfViewWidensWithSpeed) {
  struct Case {
    float speed, fov;
  };
  for (Case c : {Case{0, 60}, Case{100, 70}, Case{250, 85}, Case{300, 90}, Case{600, 90}}) {
    SCOPED_TRACE(c.speed);
    ChaseScene s;
    s.engine.RunFrames(1);
    s.SetSpeed(c.speed);
    s.engine.RunFrames(3, 50);
    // Confirms the unit first: 100 km/h is set as about 27.8 units per second and must read back
    // as 100, or the lens check would mean nothing.
    EXPECT_NEAR(s.car->speed(), c.speed, 0.5f);
    EXPECT_NEAR(s.cam->fieldOfView, c.fov, 0.1f);
  }
}

TEST(VehicleCamera, SitsBehindTheLookPointAtItsFixedPitch) {
  ChaseScene s;
  s.truck->transform()->SetPosition({2, 0, 3});
  s.engine.RunFrames(2);
  // Heading 0, pitch 20: back along -Z and up.
  float a = 20 * Mathf::Deg2Rad;
  // The look point is 1 above the truck and the distance is 5, so the camera is at about y = 1 +
  // 1.71 and z = 3 - 4.70.
  Vector3 want{2, 1 + 5 * std::sin(a), 3 - 5 * std::cos(a)};
  Vector3 at = s.rig->transform()->position();
  EXPECT_NEAR(at.x, want.x, 1e-3);
  EXPECT_NEAR(at.y, want.y, 1e-3);
  EXPECT_NEAR(at.z, want.z, 1e-3);
  Vector3 e = s.rig->transform()->eulerAngles();
  EXPECT_NEAR(e.x, 20, 1e-2);
  EXPECT_NEAR(e.z, 0, 1e-2);
}

// From 350 to 30 the short way is 40 degrees up through 0 and the long way is 320 down. One frame
// is enough to show which was taken, since a step down would land just below 350.
TEST(VehicleCamera, TurnsAfterTheVehicleSmoothlyTheShortWayRound) {
  ChaseScene s;
  s.truck->transform()->SetEulerAngles({0, 350, 0});
  s.engine.RunSeconds(3);
  // DeltaAngle compares across the wrap, so 359 and 1 count as 2 degrees apart.
  EXPECT_NEAR(Mathf::DeltaAngle(s.rig->transform()->eulerAngles().y, 350), 0, 0.5f);
  s.truck->transform()->SetEulerAngles({0, 30, 0});
  s.engine.RunFrames(1);
  float first = s.rig->transform()->eulerAngles().y;
  // Went up through 0, not down through 180.
  EXPECT_TRUE(first > 350 || first < 30) << first;
  s.engine.RunSeconds(3);
  EXPECT_NEAR(Mathf::DeltaAngle(s.rig->transform()->eulerAngles().y, 30), 0, 0.5f);
}

TEST(VehicleCamera, AWallInTheLineOfSightPullsTheCameraIn) {
  struct Case {
    int mask;
    float expected;
  };
  // Only the first mask contains the wall's layer. An empty mask and one for layer 9 both see
  // through it and keep the full distance of 5.
  for (Case c : {Case{1 << kWallLayer, 3.0f}, Case{0, 5.0f}, Case{1 << (kWallLayer + 1), 5.0f}}) {
    SCOPED_TRACE(c.mask);
    ChaseScene s;
    // With a level view the camera is straight behind the look point, so its z is simply the
    // negated distance.
    s.chase->Angle = 0;
    s.chase->lineOfSightMask = c.mask;
    // The look point is (0, 1, 0); the wall's face is 3 units behind it.
    GameObject* wall = GameObject::Create("Wall");
    wall->SetLayer(kWallLayer);
    wall->transform()->SetPosition({0, 1, -3.5f});
    wall->AddComponent<BoxCollider>()->size = {10, 10, 1};
    s.engine.RunFrames(2);
    Vector3 at = s.rig->transform()->position();
    EXPECT_NEAR(at.z, -c.expected, 1e-3);
    // The same answer must come from the direct call, which takes the look point and a direction
    // and returns how far back the camera may go.
    EXPECT_NEAR(s.chase->AdjustLineOfSight({0, 1, 0}, {0, 0, -1}), c.expected, 1e-3);
  }
}

TEST(VehicleCamera, TheVehiclesOwnBodyNeverPullsTheCameraIn) {
  ChaseScene s;
  s.chase->Angle = 0;
  s.chase->lineOfSightMask = 1 << kWallLayer;
  // A tall load on the truck's bed, behind the look point and on the camera's layers; then a
  // wall behind it, which does count.
  GameObject* load = GameObject::Create("Load");
  load->SetLayer(kWallLayer);
  load->transform()->SetParent(s.truck->transform(), false);
  // The load's front face is 1 behind the look point. If it counted, the distance would be 1
  // instead of 5; it is skipped because it is a child of the target.
  load->transform()->SetLocalPosition({0, 1, -1.5f});
  load->AddComponent<BoxCollider>()->size = {2, 2, 1};
  s.engine.RunFrames(2);
  EXPECT_NEAR(s.chase->AdjustLineOfSight({0, 1, 0}, {0, 0, -1}), 5.0f, 1e-3);
  GameObject* wall = GameObject::Create("Wall");
  wall->SetLayer(kWallLayer);
  // The face nearest the truck is at z = -4. The ray has to pass through the load and go on to
  // find it, so stopping at the first hit would miss this wall.
  wall->transform()->SetPosition({0, 1, -4.5f});
  wall->AddComponent<BoxCollider>()->size = {10, 10, 1};
  s.engine.RunFrames(2);
  EXPECT_NEAR(s.chase->AdjustLineOfSight({0, 1, 0}, {0, 0, -1}), 4.0f, 1e-3);
}

// View 0 is the chase itself and views 1 to 3 are the entries of the list, so three viewpoints
// make a cycle of four.
TEST(VehicleCamera, TheCameraButtonCyclesThroughTheViewpoints) {
  ChaseScene s;
  std::vector<GameObject*> views;
  for (int i = 0; i < 3; ++i) {
    views.push_back(GameObject::Create("View" + std::to_string(i)));
    views.back()->transform()->SetPosition({10.0f * (i + 1), 4, 0});
    views.back()->transform()->SetEulerAngles({0, 90.0f * i, 0});
    s.chase->cameraSwitchView.push_back(views.back()->transform());
  }
  s.engine.RunFrames(1);
  std::vector<int> seen;
  for (int i = 0; i < 5; ++i) {
    s.chase->CameraSwitch();
    seen.push_back(s.chase->currentView());
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 0, 1}));
  s.chase->CameraSwitch();  // view 2
  s.engine.RunSeconds(2);
  // View n uses entry n - 1: view 2 is the second viewpoint, at x = 20 with a heading of 90. The
  // heading is checked with a wider tolerance than the position.
  EXPECT_EQ(s.rig->transform()->position(), (Vector3{20, 4, 0}));
  EXPECT_NEAR(s.rig->transform()->eulerAngles().y, 90, 0.5f);

  // With an empty list the cycle has only view 0, so the button changes nothing but is still
  // logged.
  ChaseScene none;
  LogCapture log;
  none.chase->CamSwitch();
  EXPECT_EQ(none.chase->currentView(), 0);
  EXPECT_TRUE(log.Contains("view 0"));
}

TEST(VehicleCamera, ATargetWithoutACarControllerLeavesTheCameraAlone) {
  ChaseScene s;
  GameObject* crate = GameObject::Create("Crate");
  crate->transform()->SetPosition({50, 0, 50});
  s.chase->target = crate->transform();
  s.rig->transform()->SetPosition({1, 1, 1});
  // Outside the 60 to 90 range that the chase uses, so any write to the lens would show.
  s.cam->fieldOfView = 45;
  s.engine.RunFrames(5);
  EXPECT_EQ(s.rig->transform()->position(), (Vector3{1, 1, 1}));
  EXPECT_EQ(s.cam->fieldOfView, 45);
}

// The camera has to take the controller from the new target; keeping the truck's would read the
// wrong speed. The third argument sets the distance and the last one the pitch.
TEST(VehicleCamera, FollowsANewTargetWithItsOwnCarController) {
  ChaseScene s;
  s.engine.RunFrames(1);
  GameObject* other = GameObject::Create("PlayerCar");
  other->AddComponent<Rigidbody>()->useGravity = false;
  CarController* otherCar = other->AddComponent<CarController>();
  other->transform()->SetPosition({40, 0, 0});
  s.chase->CameraTargetChange(other->transform(), 0.3f, 8, 2, 10);
  s.engine.RunFrames(2);
  EXPECT_EQ(s.chase->car.Get(), otherCar);
  // The new target's heading is 0, so the camera is straight behind it and shares its x.
  EXPECT_NEAR(s.rig->transform()->position().x, 40, 1e-3);
  EXPECT_EQ(s.chase->distance, 8);
  EXPECT_EQ(s.chase->Angle, 10);
}

TEST(MainCamera, RetargetsTheChaseCamera) {
  ChaseScene s;
  MainCamera* adapter = s.rig->AddComponent<MainCamera>();
  EXPECT_EQ(GameManager::Instance().mainCamera.Get(), s.rig);
  GameObject* crane = GameObject::Create("Crane");
  CarController* craneCar = crane->AddComponent<CarController>();
  // The target, its controller and the three numbers must all be in place when the call returns,
  // since no frame has run yet.
  adapter->ChangeCamera(crane, 7, 3, 25);  // before its first frame, as the level does
  EXPECT_EQ(s.chase->target.Get(), crane->transform());
  EXPECT_EQ(s.chase->car.Get(), craneCar);
  EXPECT_EQ(s.chase->distance, 7);
  EXPECT_EQ(s.chase->height, 3);
  EXPECT_EQ(s.chase->Angle, 25);
}

}  // namespace
