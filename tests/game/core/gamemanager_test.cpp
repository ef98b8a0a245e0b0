/*
 * Tests the shared game state: its initial values, its life across scene loads, and how reports of
 * progress, failure and the timer reach the level controller. A probe component records what it is
 * told and what the state held at that moment, which shows the order of change and call. The calls
 * take effect at once, so the report tests run no frames. The state is one object for the whole
 * process and is reset before each of the fixture's tests.
 */
#include "game/core/GameManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/data/Registry.h"
#include "game/core/GSFDemo.h"
#include "game/core/Statics.h"
#include "tests/support/EngineFixture.h"

using namespace game;

namespace {

// Stands in for the level controller: records each call with the counter it saw.
class ControllerProbe : public bs::Behaviour, public LevelReports {
  BS_COMPONENT(ControllerProbe)
 public:
  std::vector<int> checksAt;
  std::vector<std::string> statusAt;
  std::vector<bool> paused;
  void OnLevelCheck() override {
    // Reads the counter during the call, not afterwards, so a check that ran before the counter
    // was lowered would record the old value.
    checksAt.push_back(GameManager::Instance().Objectives);
    statusAt.push_back(GameManager::Instance().GameStatus);
  }
  void SetTimerPaused(bool p) override { paused.push_back(p); }
};
// The probe's methods are published under their own names, as a component's operations can be
// called by name.
BS_REGISTER_COMPONENT(ControllerProbe) {
  r.Op("OnLevelCheck", &ControllerProbe::OnLevelCheck);
  r.Op("SetTimerPaused", &ControllerProbe::SetTimerPaused);
}

class GameState : public bs::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    BS_TYPE(ControllerProbe);
    GameManager::ResetForTests();
  }
  // The tag decides whether the controller is found; the object's name is the same in either case.
  // Passing another tag gives a probe that must stay silent.
  ControllerProbe* MakeController(const char* tag = "GameController") {
    bs::GameObject* go = bs::GameObject::Create("GameController");
    go->SetTag(tag);
    go->AddComponent<GSFDemo>();  // has operations, but not these
    // Added after the other component, so a lookup that stops at the first one on the object would
    // miss it.
    return go->AddComponent<ControllerProbe>();
  }
};

TEST_F(GameState, FirstInstanceHasTheInitialValues) {
  GameManager& gm = GameManager::Instance();
  EXPECT_EQ(gm.CurrentLevel, 1);
  EXPECT_EQ(gm.CurrentPlayer, 0);
  EXPECT_EQ(gm.Objectives, 0);
  EXPECT_TRUE(gm.GameStatus.empty());
  EXPECT_FALSE(gm.Initialized);
  EXPECT_EQ(gm.vehicleSpeed, 0.0f);
  EXPECT_FALSE(gm.canWater);
  EXPECT_FALSE(gm.mainCamera);
  // Instance() returns the same object each time, so callers may keep the reference.
  EXPECT_EQ(&gm, &GameManager::Instance());
}

// The state belongs to no scene: the level number set before the load must still be there after
// it.
TEST_F(GameState, SurvivesSceneLoads) {
  GameManager::Instance().CurrentLevel = 4;
  // Both scenes are empty, with loaders that just report success; index 1 below is B.
  bs::SceneManager::SetBuildList(
      {{"A", "", [](bs::Scene&) { return true; }}, {"B", "", [](bs::Scene&) { return true; }}});
  ASSERT_TRUE(engine->LoadSceneNow(1));
  EXPECT_EQ(GameManager::Instance().CurrentLevel, 4);
}

// The counter is lowered first and the check runs within the same call. Starting from 2, two
// reports are seen as 1 and 0 and are not merged, even without a frame between them.
TEST_F(GameState, EachTaskCompleteLowersTheCounterAndRunsACheck) {
  ControllerProbe* probe = MakeController();
  GameManager::Instance().Objectives = 2;
  // Two reports within one frame.
  GameManager::Instance().TaskComplete();
  GameManager::Instance().TaskComplete();
  EXPECT_EQ(probe->checksAt, (std::vector<int>{1, 0}));
  // Not bounded below: a late report takes it under 0 and still checks.
  GameManager::Instance().TaskComplete();
  EXPECT_EQ(GameManager::Instance().Objectives, -1);
  EXPECT_EQ(probe->checksAt.size(), 3u);
}

// The status has to be set before the check, because the controller reads it there. The counter
// stays at 3, as losing completes no objective.
TEST_F(GameState, GameLooseSetsTheStatusBeforeTheCheck) {
  ControllerProbe* probe = MakeController();
  GameManager::Instance().Objectives = 3;
  GameManager::Instance().GameLoose();
  EXPECT_EQ(GameManager::Instance().GameStatus, "Loose");
  EXPECT_EQ(probe->statusAt, (std::vector<std::string>{"Loose"}));
  EXPECT_EQ(probe->checksAt, (std::vector<int>{3}));
}

TEST_F(GameState, TimerIsPausedAndResumedThroughTheController) {
  ControllerProbe* probe = MakeController();
  GameManager::Instance().PauseTimer();
  GameManager::Instance().ResumeTimer();
  // Pausing and resuming are one call on the controller, with true and then false.
  EXPECT_EQ(probe->paused, (std::vector<bool>{true, false}));
}

TEST_F(GameState, WithoutALevelControllerReportsOnlyChangeTheState) {
  // A probe does exist here but has the wrong tag, so the reports find no controller and the probe
  // must record nothing.
  ControllerProbe* untagged = MakeController("Untagged");
  GameManager& gm = GameManager::Instance();
  gm.Objectives = 1;
  gm.TaskComplete();
  gm.GameLoose();
  gm.PauseTimer();
  gm.ResumeTimer();
  EXPECT_EQ(gm.Objectives, 0);
  EXPECT_EQ(gm.GameStatus, "Loose");
  EXPECT_TRUE(untagged->checksAt.empty());
  EXPECT_TRUE(untagged->paused.empty());
  EXPECT_FALSE(log->Contains(bs::LogLevel::Error, ""));
}

// With the engine gone there is no scene to search for a controller. The state must still change,
// and the calls must return without one.
TEST_F(GameState, ReportsWorkWithoutAnEngine) {
  engine.reset();
  GameManager::Instance().Objectives = 1;
  GameManager::Instance().TaskComplete();
  GameManager::Instance().PauseTimer();
  EXPECT_EQ(GameManager::Instance().Objectives, 0);
}

TEST_F(GameState, GSFDemoOperationsForwardToTheGameState) {
  ControllerProbe* probe = MakeController();
  bs::GameObject* go = bs::GameObject::Create("Events");
  // Created by its registered name and then driven by operation names, so the strings are part of
  // what is tested; renaming an operation breaks its callers without a compile error.
  bs::Component* demo = go->AddComponent("GSFDemo");
  ASSERT_NE(demo, nullptr);
  GameManager::Instance().Objectives = 5;
  for (const char* op : {"TaskComplete", "PauseTimer", "ResumeTimer", "GameLoose"})
    EXPECT_TRUE(bs::Engine::CallOperation(*demo, op, nullptr)) << op;
  // The first check sees 5 - 1 = 4. The second comes from GameLoose, which leaves the counter
  // alone, so it sees 4 again.
  EXPECT_EQ(probe->checksAt, (std::vector<int>{4, 4}));
  EXPECT_EQ(probe->paused, (std::vector<bool>{true, false}));
  EXPECT_EQ(GameManager::Instance().GameStatus, "Loose");
}

TEST(Statics, SharedNamesAndMasks) {
  // All bits are set except 9 and 10: 0x200 + 0x400 = 1536, and inverting that gives -1537 as a
  // signed value.
  EXPECT_EQ(static_cast<uint32_t>(Statics::shootLayers), 0xFFFFF9FFu);
  EXPECT_EQ(Statics::shootLayers, -1537);
  EXPECT_EQ(Statics::HorizontalRearInput, "Horizontal1");
  EXPECT_EQ(Statics::VerticalRearInput, "Vertical1");
  // A mask with a single bit, not a layer index, so it can be combined with other masks directly.
  EXPECT_EQ(Statics::bodyLayer, 1 << bs::LayerMask::NameToLayer("Controller"));
  EXPECT_NE(Statics::bodyLayer, 0);
  EXPECT_EQ(Statics::player, "Player");
  EXPECT_EQ(Statics::headBone, "Head");
}

}  // namespace
