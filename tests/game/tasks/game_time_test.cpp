// The waits of the task objects run on game time: with the game slowed they take longer, and
// a frozen game holds them (the screen's dip is on real time and is not what is measured).
#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "game/tasks/DropOffItem.h"
#include "game/tasks/ParkingPoint.h"
#include "tests/game/tasks/task_scene.h"

using namespace game;

namespace tasks_test {
namespace {

// Puts the game clock back for the tests that follow.
struct TimeScale {
  explicit TimeScale(float s) { bs::Time::SetTimeScale(s); }
  ~TimeScale() { bs::Time::SetTimeScale(1); }
};

const float kScales[] = {0.5f, 0.25f};

struct Parking : TaskScene {
  GameObject* spot = Make("FinishPoint");
  ParkingPoint* parking = nullptr;
  Parking() {
    spot->transform()->SetPosition({50, 0, 50});
    spot->AddComponent<BoxCollider>()->isTrigger = true;
    parking = spot->AddComponent<ParkingPoint>();
    Run(0.02);
  }
};

struct Drop : TaskScene {
  GameObject* zone = Make("DropZone");
  GameObject* load = Child(vehicle, "Load", {0, 1, 2});
  GameObject* house = Make("House");
  std::vector<GameObject*> pieces;
  DropOffItem* drop = nullptr;
  Drop() {
    zone->transform()->SetPosition({50, 0, 50});
    zone->AddComponent<BoxCollider>()->isTrigger = true;
    for (int i = 0; i < 3; ++i)
      pieces.push_back(Child(house, "Piece" + std::to_string(i), {}, false));
    drop = zone->AddComponent<DropOffItem>();
    drop->droppedItem = load;
    drop->turnOnDelay = 0.5f;
    drop->turnOnItem = house;
    Run(0.02);
  }
  int shown() const {
    int n = 0;
    for (GameObject* p : pieces) n += p->activeSelf() ? 1 : 0;
    return n;
  }
};

TEST(TaskGameTime, TheParkingArrivalReportsAfterItsWaitInGameTime) {
  for (float scale : kScales) {
    SCOPED_TRACE(scale);
    Parking s;
    TimeScale slow(scale);
    s.parking->OnTriggerEnter(s.cabin);
    s.Run(1.5 / scale - 0.1);
    EXPECT_EQ(s.tasksReported(), 0);
    s.Run(0.2);
    EXPECT_EQ(s.tasksReported(), 1);
  }
}

TEST(TaskGameTime, TheDropOffBuildsUpInGameTime) {
  for (float scale : kScales) {
    SCOPED_TRACE(scale);
    Drop s;
    TimeScale slow(scale);
    s.drop->OnTriggerEnter(s.nob);
    EXPECT_EQ(s.shown(), 1);
    // A piece every 0.5 game seconds, then 0.5 s and 1 s more before the report.
    s.Run(0.6 / scale);
    EXPECT_EQ(s.shown(), 2);
    s.Run(0.5 / scale);
    EXPECT_EQ(s.shown(), 3);
    s.Run(1.3 / scale);  // 2.4 game seconds
    EXPECT_EQ(s.tasksReported(), 0);
    s.Run(0.2 / scale);  // 2.6
    EXPECT_EQ(s.tasksReported(), 1);
  }
}

TEST(TaskGameTime, AFrozenGameHoldsTheParkingUntilTimeRunsAgain) {
  Parking s;
  {
    TimeScale frozen(0);
    s.parking->OnTriggerEnter(s.cabin);
    s.Run(10);
    EXPECT_EQ(s.tasksReported(), 0);
  }
  s.Run(1.6);
  EXPECT_EQ(s.tasksReported(), 1);
}

TEST(TaskGameTime, AFrozenGameHoldsTheDropOffUntilTimeRunsAgain) {
  Drop s;
  {
    TimeScale frozen(0);
    s.drop->OnTriggerEnter(s.nob);
    s.Run(10);
    EXPECT_EQ(s.shown(), 1);
    EXPECT_EQ(s.tasksReported(), 0);
  }
  s.Run(2.6);
  EXPECT_EQ(s.shown(), 3);
  EXPECT_EQ(s.tasksReported(), 1);
}

}  // namespace
}  // namespace tasks_test
