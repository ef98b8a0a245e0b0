// Level start-up on the fixture scene: the record chosen, the counters reset, what is shown.
#include "tests/game/level/LevelTestSupport.h"

namespace leveltest {
namespace {

using StartupTest = LevelTest;

// The stored counters are seeded with values that differ from the ones expected after start-up, so
// each check below proves a write and can't pass on leftovers. The pick counters, for example, go
// in as 9 and must come out as 3, while the drop counters go from 5 to 0.
TEST_F(StartupTest, ThreeObjectiveLevelMakesTheFirstCurrentAndResetsCounters) {
  bs::PlayerPrefs::SetInt("rodDrop", 5);
  bs::PlayerPrefs::SetInt("rodPick", 9);
  bs::PlayerPrefs::SetInt("fenceDrop", 5);
  bs::PlayerPrefs::SetInt("fencePick", 9);
  bs::PlayerPrefs::SetInt("PaintValue", 4);
  bs::PlayerPrefs::SetInt("f_Drop", 2);
  bs::PlayerPrefs::SetInt("f_Pick", 1);
  bs::PlayerPrefs::SetInt("mc_Value", 8);
  // Set to true for the same reason: the false expected at the end then has to come from start-up.
  GameManager::Instance().canWater = true;
  const char* panels[] = {"Canvas/LevelComplete", "Canvas/FinalComplete", "Canvas/LevelFailed",
                          "Canvas/GameExit",      "Canvas/PauseMenu",     "Canvas/HelpScreen",
                          "Canvas/LoadingScreen"};
  // Panels left shown and time frozen in the scene, so start-up has something to hide.
  GSF_GameController* c = StartLevel(0, 3, [&](GSF_GameController&) {
    // The hook works on the loaded scene before the controller's start-up runs. Showing the panels
    // any later would undo the hiding that is being tested.
    for (const char* p : panels) Obj(p)->SetActive(true);
    bs::Time::SetTimeScale(0);
  });
  // An assertion rather than an expectation, because the lines below dereference the pointer.
  ASSERT_NE(c, nullptr);

  EXPECT_EQ(c->Current, 3);
  EXPECT_EQ(c->StartLevel, 3);
  EXPECT_EQ(GameManager::Instance().Objectives, 3);
  EXPECT_EQ(c->ObjectivesLeft, 3);
  // One finish point has been shown so far, which matches FP1 being active and FP2 still hidden.
  EXPECT_EQ(c->FinishCount, 1);
  EXPECT_TRUE(Active("Levels/House3"));
  EXPECT_FALSE(Active("Levels/House2"));
  EXPECT_TRUE(Active("Levels/House3/FP1"));
  EXPECT_FALSE(Active("Levels/House3/FP2"));
  // Compares the object itself, not its name, so the current objective must be the very FP1 of
  // House3.
  EXPECT_EQ(c->currentObj.Get(), Obj("Levels/House3/FP1"));
  EXPECT_EQ(TextOf("Canvas/LevelText"), "LEVEL 3");
  EXPECT_EQ(c->PlayableLevels, 10);

  EXPECT_EQ(bs::PlayerPrefs::GetInt("rodDrop"), 0);
  // The pick counters restart at 3 rather than 0, so clearing all the counters alike would fail
  // here.
  EXPECT_EQ(bs::PlayerPrefs::GetInt("rodPick"), 3);
  EXPECT_EQ(bs::PlayerPrefs::GetInt("fenceDrop"), 0);
  EXPECT_EQ(bs::PlayerPrefs::GetInt("fencePick"), 3);
  EXPECT_EQ(bs::PlayerPrefs::GetInt("PaintValue"), 0);
  // Reset to 0, then the first objective step marks the objectives as started.
  EXPECT_EQ(bs::PlayerPrefs::GetInt("DestroyMap"), 1);
  // Footpath and repair tallies and the watering start afresh on every play.
  EXPECT_EQ(bs::PlayerPrefs::GetInt("f_Drop"), 0);
  EXPECT_EQ(bs::PlayerPrefs::GetInt("f_Pick"), 0);
  EXPECT_EQ(bs::PlayerPrefs::GetInt("mc_Value"), 0);
  EXPECT_FALSE(GameManager::Instance().canWater);

  // Panels start hidden, and time runs.
  for (const char* p : panels) EXPECT_FALSE(Active(p)) << p;
  EXPECT_EQ(bs::Time::timeScale(), 1.0f);
  EXPECT_TRUE(GameManager::Instance().GameStatus.empty());
}

// Checks both halves of the save: the record in memory, which starts at level 1, and the file on
// disk in the data folder.
TEST_F(StartupTest, FirstSceneOfTheProcessCreatesTheSaveFile) {
  StartLevel(0, 1);
  EXPECT_TRUE(GameManager::Instance().Initialized);
  ASSERT_NE(SaveData::Instance, nullptr);
  EXPECT_EQ(SaveData::Instance->Level, 1);
  EXPECT_TRUE(fs::exists(fs::path(dataDir()) / "SavedGame.gd"));
}

TEST_F(StartupTest, UntimedLevelHidesTheTimerButStillSetsTheLimit) {
  GSF_GameController* c = StartLevel(0, 5, [&](GSF_GameController& g) {
    // Levels is indexed from 0, so level 5 is entry 4. The limit of 2 minutes and 5 seconds must
    // come out as 2 x 60 + 5 = 125 seconds in LevelTime, even though no timer runs.
    g.Levels[4].Minutes = 2;
    g.Levels[4].Seconds = 5;
    Obj("Canvas/Timer")->SetActive(true);  // left shown in the scene
  });
  EXPECT_FALSE(c->isTimerEnabled);
  EXPECT_FALSE(Active("Canvas/Timer"));
  // Hiding the display is not enough: the repeating GameTimer call must not be scheduled either,
  // or the level would still count down.
  EXPECT_FALSE(c->IsInvoking("GameTimer"));
  EXPECT_FLOAT_EQ(c->LevelTime, 125.0f);
}

// The counterpart of the untimed case. Ticking is judged by the scheduled GameTimer call, so no
// game time has to pass.
TEST_F(StartupTest, TimedLevelShowsTheTimerAndTicks) {
  GSF_GameController* c = StartLevel(0, 1);
  EXPECT_TRUE(c->isTimerEnabled);
  EXPECT_TRUE(Active("Canvas/Timer"));
  EXPECT_TRUE(c->IsInvoking("GameTimer"));
}

TEST_F(StartupTest, PlayableLevelsFollowTheSite) {
  // The number of playable levels depends on the mode: 10 for modes 0, 3, 6 and 8, and 11 for
  // modes 1, 2 and 4. Modes 0, 1 and 4 are started at their last playable level, so that level
  // must be startable too.
  struct Case {
    int mode, level, playable;
  } cases[] = {{0, 10, 10}, {1, 11, 11}, {2, 1, 11}, {3, 1, 10},
               {4, 11, 11}, {6, 1, 10},  {8, 1, 10}};
  for (const Case& k : cases) {
    GSF_GameController* c = StartLevel(k.mode, k.level);
    ASSERT_NE(c, nullptr);
    // The mode is added to the message because one loop checks all the rows.
    EXPECT_EQ(c->PlayableLevels, k.playable) << "mode " << k.mode;
  }
}

TEST_F(StartupTest, StartEventNamesTheSiteAndLevel) {
  StartLevel(0, 3);
  StartLevel(1, 3);
  StartLevel(2, 2);
  StartLevel(6, 1);
  // Compares the whole list, so each start must report exactly once, in the order of the starts,
  // and nothing else may be reported in between.
  EXPECT_EQ(ProgressionTexts(),
            (std::vector<std::string>{"House Design Level 3 Start", "Hospital Design Level 3 Start",
                                      "Police Station Design Level 2 Start",
                                      "Ship Port Design Level 1 Start"}));
}

// Mode 9 has no site. The controller still exists, but it shows no house or vehicle, counts no
// objectives, picks no player and sends no start event.
TEST_F(StartupTest, SiteOutsideTheTableRunsNothing) {
  GSF_GameController* c = StartLevel(9, 1);
  ASSERT_NE(c, nullptr);
  EXPECT_FALSE(Active("Levels/House1"));
  for (const char* v : {"Vehicles/Truck2", "Vehicles/Crane", "Vehicles/PlayerCar"})
    EXPECT_FALSE(Active(v)) << v;
  EXPECT_EQ(GameManager::Instance().Objectives, 0);
  EXPECT_EQ(c->FinishCount, 0);
  EXPECT_FALSE(c->PlayerMain);
  EXPECT_TRUE(ProgressionTexts().empty());
}

TEST_F(StartupTest, ConfigurationFaultsAreLoggedAndStartGoesOn) {
  // The capture has to exist before the level starts, since the messages are logged during
  // start-up.
  bs::LogCapture log;
  GSF_GameController* c =
      StartLevel(0, 4, [](GSF_GameController& g) { g.Levels[3].Objectives[1].Instruction = ""; });
  EXPECT_TRUE(
      log.Contains(bs::LogLevel::Warning,
                   "Please write insctruction for Level->4 Objective->2 in the inspector !"));
  // House level 4 asks for rewards but has no bands.
  EXPECT_TRUE(log.Contains(bs::LogLevel::Error, "No Rewards have been defined in the inspector !"));
  // Neither message stops start-up: the first finish point is still counted and shown.
  EXPECT_EQ(c->FinishCount, 1);
  EXPECT_TRUE(Active("Levels/House4/FP1"));
}

// Clearing the list of level 6, which is entry 5, must give an error and leave all the counts at
// zero. No objective becomes current, so every finish point stays hidden.
TEST_F(StartupTest, LevelWithoutObjectivesShowsNoFinishPoint) {
  bs::LogCapture log;
  GSF_GameController* c =
      StartLevel(0, 6, [](GSF_GameController& g) { g.Levels[5].Objectives.clear(); });
  EXPECT_TRUE(
      log.Contains(bs::LogLevel::Error, "No Objectives have been defined in the inspector !"));
  EXPECT_EQ(GameManager::Instance().Objectives, 0);
  EXPECT_EQ(c->ObjectivesLeft, 0);
  EXPECT_EQ(c->FinishCount, 0);
  EXPECT_FALSE(c->currentObj);
  for (const char* fp : {"Levels/House6/FP1", "Levels/House6/FP2", "Levels/House6/FP3"})
    EXPECT_FALSE(Active(fp)) << fp;
}

TEST_F(StartupTest, MissingVehiclesAreReported) {
  bs::LogCapture log;
  StartLevel(0, 1, [](GSF_GameController& g) { g.Players.clear(); });
  EXPECT_TRUE(
      log.Contains(bs::LogLevel::Error, "No Players have been assigned in the inspector !"));
}

TEST_F(StartupTest, EffectsSourceHangsUnderTheSoundController) {
  GSF_GameController* c = StartLevel(0, 1);
  bs::GameObject* fx = c->FX_AudioSource.Get();
  ASSERT_NE(fx, nullptr);
  EXPECT_EQ(fx->name(), "FX_AudioSource");
  // Compares transforms, so the effects source must be a direct child of SFXController and not
  // merely lie somewhere below it.
  EXPECT_EQ(fx->transform()->parent(), Obj("SFXController")->transform());
  EXPECT_EQ(c->AudioSource_Parent.Get(), Obj("SFXController"));
}

TEST_F(StartupTest, InstanceFindsTheScenesController) {
  GSF_GameController* c = StartLevel(0, 1);
  EXPECT_EQ(GSF_GameController::instance(), c);
  // After a reload the new scene's controller takes over.
  ASSERT_TRUE(engine().LoadSceneNow(3));
  // From here on the old pointer is not used, because its controller belonged to the scene that
  // was replaced.
  engine().RunFrames(1);
  EXPECT_EQ(GSF_GameController::instance(), Controller());
  // Without this check, the comparison above would also pass if both sides were null.
  EXPECT_NE(GSF_GameController::instance(), nullptr);
}

}  // namespace
}  // namespace leveltest
