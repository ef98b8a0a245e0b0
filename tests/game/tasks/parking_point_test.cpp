/*
 * Plays arrivals at the parking trigger against a simulated clock. A fixture builds the scene,
 * Enter calls the trigger handler directly, and Run then advances time so that fades, cameras,
 * pieces, the task count and the handover can be read just before and just after a step is due.
 * Fields of the parking point are filled before the first Run, because its Start already acts on
 * some of them. Times within a test add up, so changing one Run shifts the later checks.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "game/tasks/ParkingPoint.h"
#include "tests/game/tasks/task_scene.h"

using namespace game;

namespace tasks_test {
namespace {

// parking stays null until Add or a test sets it, and Enter dereferences it, so an arrival must
// come after that.
struct ParkingScene : TaskScene {
  GameObject* spot = Make("FinishPoint");
  ParkingPoint* parking = nullptr;
  ParkingScene() {
    // Well away from the vehicle: the tests say when it arrives.
    spot->transform()->SetPosition({50, 0, 50});
    spot->AddComponent<BoxCollider>()->isTrigger = true;
  }
  // For tests that need no options. The others add the component themselves, so that their fields
  // are in place before the first step.
  ParkingPoint* Add() {
    parking = spot->AddComponent<ParkingPoint>();
    Run(0.02);  // its Start arms it
    return parking;
  }
  void Enter(Collider* c) { parking->OnTriggerEnter(c); }
};

TEST(ParkingPoint, ArrivalHoldsTheVehicleDipsTheScreenAndReportsOnce) {
  ParkingScene s;
  s.Add();
  ASSERT_TRUE(s.parking->armed());
  s.Enter(s.cabin);
  // The tagged collider is the cabin; the vehicle is the object with the body.
  EXPECT_EQ(s.parking->currentVehicle(), s.vehicle);
  EXPECT_TRUE(s.body->isKinematic);
  EXPECT_FALSE(s.car->enabled());
  EXPECT_FALSE(s.parking->armed());
  // 1.4 s into a 1.5 s fade a linear one stands at about 0.93, over the 0.85 limit, and the report
  // is not yet due.
  s.Run(1.4);
  EXPECT_GT(ScreenFader::Alpha(), 0.85f);  // darkening over 1.5 s
  EXPECT_EQ(s.tasksReported(), 0);
  s.Run(0.2);
  EXPECT_EQ(s.tasksReported(), 1);
  s.Run(1.2);
  EXPECT_LT(ScreenFader::Alpha(), 0.05f);  // cleared over 1 s
  // A second arrival, during or after the sequence, does nothing.
  s.Enter(s.cabin);
  s.Run(3);
  EXPECT_EQ(s.tasksReported(), 1);
  // Only a vehicle switch brings a driveable vehicle again.
  EXPECT_TRUE(s.body->isKinematic);
  EXPECT_FALSE(s.car->enabled());
}

TEST(ParkingPoint, OnlyAColliderTaggedPlayerArrives) {
  // The lower-case spelling shows that the tag must match exactly. The collider is retagged after
  // Start, so the tag has to be read on entry.
  for (const char* tag : {"Untagged", "Nob", "player"}) {
    SCOPED_TRACE(tag);
    ParkingScene s;
    s.Add();
    s.cabin->gameObject()->SetTag(tag);
    s.Enter(s.cabin);
    s.Run(3);
    EXPECT_TRUE(s.parking->armed());
    EXPECT_EQ(s.tasksReported(), 0);
    EXPECT_FALSE(s.body->isKinematic);
    EXPECT_TRUE(s.car->enabled());
  }
}

TEST(ParkingPoint, AVehicleWithoutBodyOrControllerStillArrives) {
  ParkingScene s;
  s.Add();
  GameObject* cart = s.Make("Cart");
  cart->SetTag("Player");
  auto* box = cart->AddComponent<BoxCollider>();
  // The box has no body above it, so the object taken as the vehicle is the collider's own.
  s.Enter(box);
  EXPECT_EQ(s.parking->currentVehicle(), cart);
  s.Run(1.6);
  EXPECT_EQ(s.tasksReported(), 1);
  EXPECT_FALSE(s.body->isKinematic);  // the truck that did not arrive is left alone
}

// Both targets are set, at different places. The vehicle must end at (-3, 0, 8) and not at (5, 0,
// 5), which shows that the block spot is applied last. The position is read straight after Enter,
// with no Run between, so the move can't wait for the fade.
TEST(ParkingPoint, BlockPlacementComesAfterTheParkingPosition) {
  ParkingScene s;
  GameObject* position = s.Make("ParkingPosition");
  position->transform()->SetPosition({5, 0, 5});
  GameObject* blockSpot = s.Make("BlockSpot");
  blockSpot->transform()->SetPosition({-3, 0, 8});
  blockSpot->transform()->SetEulerAngles({0, 90, 0});
  GameObject* blocksCamera = s.Make("BlocksCamera", false);
  GameObject* cementButton = s.Make("CementButton", false);
  ParkingPoint* p = s.spot->AddComponent<ParkingPoint>();
  p->ParkingPosition = position->transform();
  p->block = true;
  p->parkingPoint = blockSpot->transform();
  p->blocksCamera = blocksCamera;
  p->isCementMachine = true;
  p->cementMachineBtn = cementButton;
  s.parking = p;
  s.Run(0.02);
  s.Enter(s.cabin);
  Vector3 at = s.vehicle->transform()->position();
  EXPECT_NEAR(at.x, -3, 1e-4);
  EXPECT_NEAR(at.z, 8, 1e-4);
  EXPECT_NEAR(s.vehicle->transform()->eulerAngles().y, 90, 1e-3);
  EXPECT_TRUE(blocksCamera->activeSelf());
  EXPECT_TRUE(cementButton->activeSelf());
  EXPECT_FALSE(s.carCam->activeSelf());
  EXPECT_FALSE(s.mainCam->activeSelf());
  s.Run(2);
  EXPECT_EQ(s.tasksReported(), 1);
}

struct ClosingShow : ParkingScene {
  GameObject* livers = Make("livers", false);
  GameObject* rrrr = Make("rrrr", false);
  GameObject* sideCamera = Make("sideCamera", false);
  GameObject* sideCamera2 = Make("sideCamera2", false);
  GameObject* anim = Make("animObjects");
  std::vector<GameObject*> pieces;
  // The two arguments are separate so that a test can give fewer times than pieces. Pieces start
  // switched off, so one that is active was revealed by the show.
  ClosingShow(int children, std::vector<float> times) {
    for (int i = 0; i < children; ++i)
      pieces.push_back(Child(anim, "Piece" + std::to_string(i), {}, false));
    ParkingPoint* p = spot->AddComponent<ParkingPoint>();
    p->last_Level = true;
    p->livers = livers;
    p->rrrr = rrrr;
    p->sideCamera = sideCamera;
    p->sideCamera2 = sideCamera2;
    p->animObjects = anim;
    p->animTime = std::move(times);
    parking = p;
    Run(0.02);
  }
};

// Steps fall at 1.5 s (side view), 4.5 (dip), 5.5 (piece 0), 7.5 (dip), 8.5 (pause), 9.5 (piece
// 1), 12.5 (dip), 13.5 (pause) and 14.5 (complete). Checks keep at least 0.1 s away from a step,
// so one that lands a frame late still passes.
TEST(ParkingPoint, ClosingShowRevealsEachPieceInTurnThenCompletes) {
  ClosingShow s(2, {2, 3});
  s.Enter(s.cabin);
  // Arrival 1.5 s; side view 3 s; dip 1 s; then each piece: its time, dip 1 s, 1 s.
  s.Run(1.4);
  EXPECT_FALSE(s.sideCamera->activeSelf());
  s.Run(0.2);  // 1.6
  EXPECT_TRUE(s.sideCamera->activeSelf());
  EXPECT_TRUE(s.livers->activeSelf());
  EXPECT_FALSE(s.carCam->activeSelf());
  s.Run(4.4);  // 6.0
  EXPECT_FALSE(s.livers->activeSelf());
  EXPECT_TRUE(s.rrrr->activeSelf());
  EXPECT_TRUE(s.pieces[0]->activeSelf());
  EXPECT_FALSE(s.pieces[1]->activeSelf());
  s.Run(3.0);  // 9.0: piece 0 gone behind the dip, piece 1 not yet
  EXPECT_FALSE(s.pieces[0]->activeSelf());
  EXPECT_FALSE(s.pieces[1]->activeSelf());
  s.Run(1.0);  // 10.0
  EXPECT_TRUE(s.pieces[1]->activeSelf());
  s.Run(4.0);  // 14.0
  EXPECT_EQ(s.tasksReported(), 0);
  EXPECT_FALSE(s.sideCamera2->activeSelf());
  s.Run(1.0);  // 15.0
  EXPECT_EQ(s.tasksReported(), 1);
  EXPECT_TRUE(s.sideCamera2->activeSelf());
  EXPECT_TRUE(s.rrrr->activeSelf());  // left on
}

// With no pieces their part takes no time: 1.5 + 3 + 1 = 5.5 s, checked at 5.4 and 5.6.
TEST(ParkingPoint, ClosingShowWithoutPiecesCompletesWhenTheBannerGoes) {
  ClosingShow s(0, {});
  s.Enter(s.cabin);
  s.Run(5.4);
  EXPECT_FALSE(s.rrrr->activeSelf());
  EXPECT_EQ(s.tasksReported(), 0);
  s.Run(0.2);  // the step at 5.5 s switches rrrr on and completes
  EXPECT_TRUE(s.rrrr->activeSelf());
  EXPECT_TRUE(s.sideCamera2->activeSelf());
  EXPECT_EQ(s.tasksReported(), 1);
}

TEST(ParkingPoint, ClosingShowStopsAtAPieceWithoutATime) {
  LogCapture log;
  ClosingShow s(2, {1});
  s.Enter(s.cabin);
  // Piece 0 is through at 5.5 + 1 + 1 + 1 = 8.5 s. Running to 30 s shows that the show has stopped
  // at piece 1, and that the report is not merely late.
  s.Run(30);
  EXPECT_EQ(s.tasksReported(), 0);
  EXPECT_FALSE(s.sideCamera2->activeSelf());
  EXPECT_FALSE(s.pieces[1]->activeSelf());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "in the inspector !"));
}

TEST(ParkingPoint, HandsTheLevelOverToTheWaitingVehicle) {
  ParkingScene s;
  GameObject* crane = s.Make("CraneWaiting", false);
  GameObject* waitSpot = s.Make("CraneSpot");
  waitSpot->transform()->SetPosition({10, 0, -4});
  ParkingPoint* p = s.spot->AddComponent<ParkingPoint>();
  p->updatePlayer = true;
  p->updatePlayerName = "Crane";
  p->extraPlayer = crane;
  p->extraPlayerSpawnPoint = waitSpot->transform();
  s.parking = p;
  s.Run(0.02);
  // Waiting from the start, at its spot.
  EXPECT_TRUE(crane->activeSelf());
  EXPECT_NEAR(crane->transform()->position().x, 10, 1e-4);
  s.Enter(s.cabin);
  s.Run(1.6);
  EXPECT_EQ(s.tasksReported(), 1);
  EXPECT_EQ(s.controller->PlayerMain.Get(), crane);
  EXPECT_EQ(crane->name(), "Crane");  // the vehicle switch names it
}

TEST(ParkingPoint, HandsOverEvenWhenTheReportSwitchesTheParkingPointOff) {
  ParkingScene s;
  GameObject* crane = s.Make("CraneWaiting", false);
  GameObject* next = s.Make("NextFinishPoint", false);
  ParkingPoint* p = s.spot->AddComponent<ParkingPoint>();
  p->updatePlayer = true;
  p->updatePlayerName = "Crane";
  p->extraPlayer = crane;
  s.parking = p;
  // With these two as the level's objects, the report switches spot off and next on. The handover
  // must therefore not depend on the parking point staying active after it reports. No spawn point
  // is given either, and the crane still takes over.
  s.UseLevel({s.spot, next});
  s.Run(0.02);
  s.Enter(s.cabin);
  s.Run(1.6);
  ASSERT_EQ(s.tasksReported(), 1);
  EXPECT_FALSE(s.spot->activeSelf());
  EXPECT_TRUE(next->activeSelf());
  EXPECT_EQ(s.controller->PlayerMain.Get(), crane);
  EXPECT_EQ(crane->name(), "Crane");
}

// The side view lasts 4 s, the screen darkens for 1 s, and the cameras switch back at about 5 s
// while it is dark. This is an opening scene and not an arrival, so no task is reported.
TEST(ParkingPoint, LastLevelStartShowsTheSideViewThenReturnsToTheVehicle) {
  ParkingScene s;
  GameObject* sideCamera1 = s.Make("sideCamera1", false);
  GameObject* livers1 = s.Make("livers1", false);
  ParkingPoint* p = s.spot->AddComponent<ParkingPoint>();
  p->sideCamera1 = sideCamera1;
  p->livers1 = livers1;
  s.parking = p;
  s.Run(0.02);
  p->LastLevelStart(4);
  EXPECT_TRUE(sideCamera1->activeSelf());
  EXPECT_TRUE(livers1->activeSelf());
  EXPECT_FALSE(s.carCam->activeSelf());
  EXPECT_FALSE(s.simpleControls->activeSelf());
  s.Run(4.8);  // waits 4 s, darkens over 1 s
  EXPECT_TRUE(sideCamera1->activeSelf());
  EXPECT_GT(ScreenFader::Alpha(), 0.7f);
  s.Run(0.4);  // 5.2
  EXPECT_FALSE(sideCamera1->activeSelf());
  EXPECT_FALSE(livers1->activeSelf());
  EXPECT_TRUE(s.carCam->activeSelf());
  EXPECT_TRUE(s.simpleControls->activeSelf());
  s.Run(2.2);  // clears from 6 s on
  EXPECT_LT(ScreenFader::Alpha(), 0.05f);
  EXPECT_EQ(s.tasksReported(), 0);
}

}  // namespace
}  // namespace tasks_test
