/*
 * Calls the drop zone's OnTriggerEnter directly with the fixture's colliders, then lets simulated
 * time pass with Run, so the tests choose the moment of arrival themselves. DropScene wires a
 * zone, a load on the vehicle, a house of hidden pieces and the controls that vanish during the
 * build. A test reads the outcome from which objects are active, whether the vehicle's body is
 * kinematic and how many tasks the fixture has seen reported. The checks come in pairs just before
 * and just after a due time, so a changed delay fails on one side or the other.
 */
#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "game/tasks/DropOffItem.h"
#include "tests/game/tasks/task_scene.h"

using namespace game;

namespace tasks_test {
namespace {

// The TaskScene base is built first, so the member initializers may already use Make, Child and
// vehicle. They run in declaration order: zone must stay above marker, and house above the pieces
// added in the constructor.
struct DropScene : TaskScene {
  GameObject* zone = Make("DropZone");
  MeshRenderer* marker = zone->AddComponent<MeshRenderer>();
  GameObject* load = Child(vehicle, "Load", {0, 1, 2});
  GameObject* house = Make("House");
  std::vector<GameObject*> pieces;
  GameObject* joystick = Make("Joystick");
  GameObject* liftSlider = Make("LiftSlider");
  GameObject* buildCamera = Make("BuildCamera", false);
  DropOffItem* drop = nullptr;

  explicit DropScene(int pieceCount, bool showCam = false, bool returnToPlayer = false) {
    zone->transform()->SetPosition({50, 0, 50});
    zone->AddComponent<BoxCollider>()->isTrigger = true;
    for (int i = 0; i < pieceCount; ++i)
      pieces.push_back(Child(house, "Piece" + std::to_string(i), {}, false));
    drop = zone->AddComponent<DropOffItem>();
    drop->droppedItem = load;
    drop->controllers = {joystick, liftSlider};
    drop->turnOnDelay = 0.5f;
    drop->turnOnItem = house;
    drop->showCam = showCam;
    drop->newCamera = buildCamera;
    drop->returnToPlayer = returnToPlayer;
    // One short step lets the new component start before a test touches it.
    Run(0.02);
  }
  int shown() const {
    int n = 0;
    for (GameObject* p : pieces) n += p->activeSelf() ? 1 : 0;
    return n;
  }
};

TEST(DropOffItem, BuildsUpPieceByPieceWhileTheVehicleWaits) {
  DropScene s(3);
  // The flag reads true while the zone still waits for its load; a collider that does not count
  // leaves it true as well.
  ASSERT_TRUE(s.drop->dropped);
  s.drop->OnTriggerEnter(s.nob);
  EXPECT_FALSE(s.load->activeSelf());
  EXPECT_FALSE(s.marker->enabled());
  EXPECT_FALSE(s.joystick->activeSelf());
  EXPECT_FALSE(s.liftSlider->activeSelf());
  EXPECT_TRUE(s.body->isKinematic);
  EXPECT_EQ(s.shown(), 1);
  // With turnOnDelay 0.5 the pieces appear at 0, 0.5 and 1.0 s. The looks at 0.6 s and 1.1 s
  // therefore find two and three of them.
  s.Run(0.6);
  EXPECT_EQ(s.shown(), 2);
  s.Run(0.5);
  EXPECT_EQ(s.shown(), 3);
  // Last piece at 1.0 s, then 0.5 s, then 1 s more.
  s.Run(1.3);  // 2.4
  EXPECT_EQ(s.tasksReported(), 0);
  EXPECT_TRUE(s.body->isKinematic);
  s.Run(0.2);  // 2.6
  EXPECT_EQ(s.tasksReported(), 1);
  EXPECT_TRUE(s.joystick->activeSelf());
  EXPECT_TRUE(s.liftSlider->activeSelf());
  EXPECT_FALSE(s.body->isKinematic);
  // The zone takes one load in its lifetime.
  s.drop->OnTriggerEnter(s.nob);
  s.Run(4);
  EXPECT_EQ(s.tasksReported(), 1);
}

TEST(DropOffItem, WithNothingToBuildCompletesOneSecondAfterTheDrop) {
  DropScene s(0);
  s.drop->OnTriggerEnter(s.nob);
  // No pieces means no turnOnDelay steps, so just the final second remains: nothing at 0.9 s, the
  // report by 1.1 s.
  s.Run(0.9);
  EXPECT_EQ(s.tasksReported(), 0);
  s.Run(0.2);
  EXPECT_EQ(s.tasksReported(), 1);
}

TEST(DropOffItem, OnlyTheLoadCarrierCounts) {
  DropScene s(2);
  s.drop->OnTriggerEnter(s.cabin);  // tagged "Player"
  // Two pieces would be built and reported within 0.5 + 0.5 + 1 = 2 s, so three seconds without a
  // change show that nothing was started.
  s.Run(3);
  EXPECT_TRUE(s.drop->dropped);
  EXPECT_TRUE(s.load->activeSelf());
  EXPECT_TRUE(s.marker->enabled());
  EXPECT_TRUE(s.joystick->activeSelf());
  EXPECT_EQ(s.shown(), 0);
  EXPECT_EQ(s.tasksReported(), 0);
}

TEST(DropOffItem, BuildCameraAndTheWayBack) {
  // The first two fields are the settings; the other three are the cameras expected to be active
  // once the job has been reported.
  struct Case {
    bool showCam, returnToPlayer;
    bool buildCamAfter, carCamAfter, mainCamAfter;
  };
  for (const Case& c :
       {Case{false, false, false, true, true}, Case{true, false, true, false, false},
        Case{true, true, false, true, false}}) {
    SCOPED_TRACE(testing::Message() << "showCam " << c.showCam << " return " << c.returnToPlayer);
    DropScene s(1, c.showCam, c.returnToPlayer);
    s.drop->OnTriggerEnter(s.nob);
    EXPECT_EQ(s.buildCamera->activeSelf(), c.showCam);
    // A single piece stands at once, so the report is due at 0.5 + 1 = 1.5 s and the cameras have
    // settled by 2 s.
    s.Run(2);
    ASSERT_EQ(s.tasksReported(), 1);
    EXPECT_EQ(s.buildCamera->activeSelf(), c.buildCamAfter);
    EXPECT_EQ(s.carCam->activeSelf(), c.carCamAfter);
    EXPECT_EQ(s.mainCam->activeSelf(), c.mainCamAfter);
  }
}

TEST(DropOffItem, FinishesItsStepsAlthoughTheReportSwitchesItsObjectiveOff) {
  DropScene s(1, true, true);
  GameObject* next = s.Make("NextFinishPoint", false);
  // With a level in use, the report itself deactivates the zone that carries the component. Steps
  // that depended on the zone staying active would be lost here, leaving the player without
  // controls.
  s.UseLevel({s.zone, next});
  s.drop->OnTriggerEnter(s.nob);
  s.Run(2);
  ASSERT_EQ(s.tasksReported(), 1);
  EXPECT_FALSE(s.zone->activeSelf());
  EXPECT_TRUE(next->activeSelf());
  EXPECT_EQ(s.controller->currentObj.Get(), next);
  // What comes after the report in the same step still happens.
  EXPECT_TRUE(s.joystick->activeSelf());
  EXPECT_FALSE(s.body->isKinematic);
  EXPECT_TRUE(s.carCam->activeSelf());
  EXPECT_FALSE(s.buildCamera->activeSelf());
}

TEST(DropOffItem, AVehicleWithoutABodyStillGetsItsBuilding) {
  DropScene s(1);
  Destroy(s.body);
  // The body has to be gone before the arrival, hence the short run between the two. The test does
  // not read s.body after this.
  s.Run(0.02);
  s.drop->OnTriggerEnter(s.nob);
  s.Run(2);
  EXPECT_EQ(s.tasksReported(), 1);
  EXPECT_TRUE(s.joystick->activeSelf());
}

}  // namespace
}  // namespace tasks_test
