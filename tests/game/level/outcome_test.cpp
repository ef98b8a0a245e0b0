// Objectives one after another, the countdown, the win and the loss with what they write.
#include "engine/minimap/MinimapMarker.h"
#include "game/core/GSF_SaveLoad.h"
#include "tests/game/level/LevelTestSupport.h"

using namespace game;

namespace leveltest {
namespace {

using OutcomeTest = LevelTest;

void Task() {
  GameManager::Instance().TaskComplete();
}

TEST_F(OutcomeTest, ObjectivesRunInOrderAndTheirMarkersGo) {
  GSF_GameController* c = StartLevel(0, 3);
  auto marker = [&](const char* fp) { return Obj(fp)->GetComponent<bs::MinimapMarker>(); };
  EXPECT_TRUE(Active("Levels/House3/FP1"));
  EXPECT_NE(marker("Levels/House3/FP1"), nullptr);

  Task();
  engine().RunFrames(1);
  EXPECT_FALSE(Active("Levels/House3/FP1"));
  EXPECT_TRUE(Active("Levels/House3/FP2"));
  EXPECT_EQ(c->currentObj.Get(), Obj("Levels/House3/FP2"));
  EXPECT_EQ(marker("Levels/House3/FP1"), nullptr);
  EXPECT_NE(marker("Levels/House3/FP2"), nullptr);
  EXPECT_EQ(c->ObjectivesLeft, 2);

  Task();
  engine().RunFrames(1);
  EXPECT_TRUE(Active("Levels/House3/FP3"));
  EXPECT_EQ(marker("Levels/House3/FP2"), nullptr);

  Task();
  engine().RunFrames(1);
  EXPECT_FALSE(Active("Levels/House3/FP3"));
  EXPECT_EQ(marker("Levels/House3/FP3"), nullptr);
  EXPECT_EQ(c->FinishCount, 4);
  EXPECT_EQ(GameManager::Instance().Objectives, 0);
  // The outcome follows after the scene's delay.
  EXPECT_FALSE(Active("Canvas/LevelComplete"));
  Run(c->DelayTime + 0.1);
  EXPECT_TRUE(Active("Canvas/LevelComplete"));
}

TEST_F(OutcomeTest, TwoReportsInOneFrameEachMoveOn) {
  GSF_GameController* c = StartLevel(0, 3);
  Task();
  Task();
  EXPECT_EQ(GameManager::Instance().Objectives, 1);
  EXPECT_EQ(c->FinishCount, 3);
  EXPECT_TRUE(Active("Levels/House3/FP3"));
  EXPECT_FALSE(Active("Levels/House3/FP2"));
}

TEST_F(OutcomeTest, ObjectiveWithoutFinishPointStillCounts) {
  // House level 2 has one objective and no finish point; give it a second one with a point.
  GSF_GameController* c = StartLevel(0, 2, [this](GSF_GameController& g) {
    g.Levels[1].Objectives.push_back({Obj("Levels/House2/FP1"), "Park"});
  });
  EXPECT_FALSE(c->currentObj);
  EXPECT_FALSE(Active("Levels/House2/FP1"));
  Task();
  EXPECT_TRUE(Active("Levels/House2/FP1"));
  EXPECT_EQ(c->currentObj.Get(), Obj("Levels/House2/FP1"));
  Task();
  EXPECT_FALSE(Active("Levels/House2/FP1"));
  Run(c->DelayTime + 4);
  EXPECT_TRUE(Active("Canvas/LevelComplete"));
}

TEST_F(OutcomeTest, NinetySecondCountdownShowsTurnsRedAndLoses) {
  GSF_GameController* c = StartLevel(0, 1);
  bs::Text* timer = Obj("Canvas/Timer/TimerText")->GetComponent<bs::Text>();
  EXPECT_EQ(timer->text, "01:29");
  const bs::Color start = timer->color;
  Run(73.5);
  EXPECT_EQ(timer->text, "00:16");
  EXPECT_EQ(timer->color, start);
  EXPECT_FALSE(Active("Music/CountDown"));
  Run(1.0);
  EXPECT_EQ(timer->text, "00:15");
  EXPECT_EQ(timer->color, bs::Color(1, 0, 0, 1));
  EXPECT_TRUE(Active("Music/CountDown"));
  Run(14.0);  // 88.5 s after start: one second left
  EXPECT_EQ(timer->text, "00:01");
  EXPECT_TRUE(GameManager::Instance().GameStatus.empty());
  Run(1.0);  // the tick at 89 s reaches 0
  EXPECT_EQ(timer->text, "00:00");
  EXPECT_EQ(GameManager::Instance().GameStatus, "Loose");
  EXPECT_FALSE(Active("Music/CountDown"));
  Run(c->DelayTime + 0.1);
  EXPECT_TRUE(Active("Canvas/LevelFailed"));
  EXPECT_FALSE(Active("Canvas/LevelComplete"));
  EXPECT_EQ(bs::Time::timeScale(), 0.0f);
  EXPECT_FALSE(c->IsInvoking("GameTimer"));
  auto texts = ProgressionTexts();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back(), "House Design Level 1 Lose");
  for (int i = 1; i <= 6; ++i)
    EXPECT_FALSE(Active("Canvas/LevelComplete/Stars/Star" + std::to_string(i)));
  // Losing writes no progress.
  EXPECT_EQ(bs::PlayerPrefs::GetInt("HospitalLocked"), 0);
  EXPECT_EQ(SaveData::Instance->Level, 1);
}

TEST_F(OutcomeTest, PausedTimerFreezesCountAndDisplay) {
  GSF_GameController* c = StartLevel(0, 1);
  Run(5.5);
  EXPECT_EQ(TextOf("Canvas/Timer/TimerText"), "01:24");
  GameManager::Instance().PauseTimer();
  EXPECT_TRUE(c->TimerPaused);
  Run(10);
  EXPECT_EQ(TextOf("Canvas/Timer/TimerText"), "01:24");
  EXPECT_FLOAT_EQ(c->LevelTime, 84);
  GameManager::Instance().ResumeTimer();
  Run(2);
  EXPECT_EQ(TextOf("Canvas/Timer/TimerText"), "01:22");
}

TEST_F(OutcomeTest, CountdownNeverLosesAWonLevel) {
  // Hospital level 2 runs a 20-second countdown; win it in its last second, so the countdown
  // would reach 0 while the win's delay still lets time run.
  GSF_GameController* c = StartLevel(1, 2);
  Run(18.5);  // the first tick comes at the start, so 0 would be reached at 19 s
  ASSERT_EQ(TextOf("Canvas/Timer/TimerText"), "00:01");
  Task();
  Task();
  Task();
  Run(1.0);  // past the tick that would have reached 0
  EXPECT_EQ(bs::Time::timeScale(), 1.0f);
  EXPECT_TRUE(GameManager::Instance().GameStatus.empty());
  Run(c->DelayTime + 30);
  EXPECT_TRUE(GameManager::Instance().GameStatus.empty());
  EXPECT_TRUE(Active("Canvas/LevelComplete"));
  EXPECT_FALSE(Active("Canvas/LevelFailed"));
}

TEST_F(OutcomeTest, WinningTheHousesLastLevel) {
  StartLevel(0, 10);
  SaveData::Instance->Level = 10;
  GSF_SaveLoad::SaveProgress();
  for (int i = 0; i < 3; ++i) Task();
  Run(1.5 + 0.1 + 3.5);

  EXPECT_TRUE(Active("Canvas/LevelComplete"));
  EXPECT_TRUE(Active("Canvas/FinalComplete"));
  EXPECT_EQ(bs::PlayerPrefs::GetInt("HospitalLocked"), 1);
  EXPECT_EQ(bs::PlayerPrefs::GetInt("ModeCertificate0"), 1);
  EXPECT_EQ(SaveData::Instance->Level, 10);  // the last level opens no other
  for (int i = 1; i <= 3; ++i)
    EXPECT_FALSE(Active("Canvas/LevelComplete/Stars/Star" + std::to_string(i)));
  for (int i = 4; i <= 6; ++i)
    EXPECT_TRUE(Active("Canvas/LevelComplete/Stars/Star" + std::to_string(i)));
  auto texts = ProgressionTexts();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back(), "House Design Level 10Win");
  EXPECT_EQ(bs::Time::timeScale(), 0.0f);
  EXPECT_FALSE(Active("Music/Loop1"));
  EXPECT_FALSE(Active("Music/Loop2"));
}

TEST_F(OutcomeTest, StarsComeOneASecond) {
  GSF_GameController* c = StartLevel(0, 3);
  for (int i = 0; i < 3; ++i) Task();
  // Halfway between the stars, so a frame of lateness per wait does not matter.
  Run(c->DelayTime + 0.1 + 0.5);
  EXPECT_TRUE(Active("Canvas/LevelComplete/Stars/Star1"));
  EXPECT_FALSE(Active("Canvas/LevelComplete/Stars/Star2"));
  Run(1.0);
  EXPECT_TRUE(Active("Canvas/LevelComplete/Stars/Star2"));
  EXPECT_FALSE(Active("Canvas/LevelComplete/Stars/Star3"));
  EXPECT_EQ(bs::Time::timeScale(), 1.0f);
  Run(1.0);
  EXPECT_TRUE(Active("Canvas/LevelComplete/Stars/Star3"));
  EXPECT_EQ(bs::Time::timeScale(), 1.0f);
  Run(1.0);  // a second after the last star
  EXPECT_EQ(bs::Time::timeScale(), 0.0f);
  EXPECT_EQ(ProgressionTexts().back(), "House Design Level 3Win");
}

TEST_F(OutcomeTest, WinWritesUnlockAndCertificateKeysByTheSiteTable) {
  struct Case {
    int mode, level;
    std::vector<std::string> set, unset;
    std::string win;
  } cases[] = {
      {0, 4, {}, {"HospitalLocked", "ModeCertificate0"}, "House Design Level 4Win"},
      {0, 5, {"HospitalLocked"}, {"ModeCertificate0"}, "House Design Level 5Win"},
      {1, 5, {"PoliceLocked", "ModeCertificate1"}, {}, "Hospital Design Level 5 Win"},
      {1, 4, {}, {"PoliceLocked", "ModeCertificate1"}, "Hospital Design Level 4 Win"},
      {1, 11, {"PoliceLocked", "ModeCertificate1"}, {}, "Hospital Design Level 11 Win"},
      {4,
       6,
       {"ShipPortLock", "ModeCertificate4"},
       {"ModeCertificate5"},
       "Football Stadium Design Level 6 Win"},
      {6,
       5,
       {"AirPortLock", "ModeCertificate5"},
       {"ModeCertificate6"},
       "Ship Port Design Level 5 Win"},
  };
  for (const Case& k : cases) {
    bs::PlayerPrefs::DeleteAll();
    StartLevel(k.mode, k.level);
    for (int i = 0; i < 3; ++i) Task();
    Run(1.5 + 0.1 + 3.5);
    for (auto& key : k.set)
      EXPECT_EQ(bs::PlayerPrefs::GetInt(key), 1) << k.mode << "/" << k.level << " " << key;
    for (auto& key : k.unset)
      EXPECT_EQ(bs::PlayerPrefs::GetInt(key), 0) << k.mode << "/" << k.level << " " << key;
    EXPECT_EQ(Active("Canvas/FinalComplete"), k.mode == 1 && k.level == 11);
    EXPECT_EQ(ProgressionTexts().back(), k.win);
  }
}

TEST_F(OutcomeTest, EventTitlesKeepEachSitesOwnSpelling) {
  struct Case {
    int mode, level;
    bool win;
    std::string text;
  } cases[] = {
      {2, 3, true, "Polcie Station Design Level 3 Win"},
      {2, 3, false, "Police Station Design Level 3 Lose"},
      {6, 3, false, "Ship Port Desgin Level 3 Lose"},
      {6, 3, true, "Ship Port Design Level 3 Win"},
      {0, 3, false, "House Design Level 3 Lose"},
  };
  for (const Case& k : cases) {
    // The fixture has no police-station table; the hospital's stands in for it.
    StartLevel(k.mode, k.level, [](GSF_GameController& g) { g.Levels_Police = g.Levels_Hospital; });
    if (k.win)
      for (int i = 0; i < 3; ++i) Task();
    else
      GameManager::Instance().GameLoose();
    Run(6);
    EXPECT_EQ(ProgressionTexts().back(), k.text);
  }
}

TEST_F(OutcomeTest, HospitalProgressIsWrittenOnlyForTheHighestOpenLevel) {
  bs::PlayerPrefs::SetInt("HospitalProgression", 1);
  StartLevel(1, 2);
  for (int i = 0; i < 3; ++i) Task();
  Run(6);
  EXPECT_EQ(bs::PlayerPrefs::GetInt("HospitalProgression"), 2);

  bs::PlayerPrefs::SetInt("HospitalProgression", 3);
  StartLevel(1, 2);
  for (int i = 0; i < 3; ++i) Task();
  Run(6);
  EXPECT_EQ(bs::PlayerPrefs::GetInt("HospitalProgression"), 3);

  // The last level opens none.
  bs::PlayerPrefs::SetInt("HospitalProgression", 10);
  StartLevel(1, 11);
  for (int i = 0; i < 3; ++i) Task();
  Run(6);
  EXPECT_EQ(bs::PlayerPrefs::GetInt("HospitalProgression"), 10);
}

TEST_F(OutcomeTest, HouseProgressIsSavedToTheFile) {
  StartLevel(0, 1);
  for (int i = 0; i < 3; ++i) Task();
  Run(6);
  EXPECT_EQ(SaveData::Instance->Level, 2);
  // What is on disk is what a new process would read.
  SaveData::Instance = std::make_unique<SaveData>();
  GSF_SaveLoad::LoadProgress();
  EXPECT_EQ(SaveData::Instance->Level, 2);
}

TEST_F(OutcomeTest, ReportAfterTheWinIsIgnored) {
  GSF_GameController* c = StartLevel(0, 3);
  for (int i = 0; i < 3; ++i) Task();
  Task();
  EXPECT_EQ(GameManager::Instance().Objectives, -1);
  EXPECT_EQ(c->FinishCount, 4);
  Run(6);
  // One outcome only: one win event after the start event.
  EXPECT_EQ(ProgressionTexts(),
            (std::vector<std::string>{"House Design Level 3 Start", "House Design Level 3Win"}));
}

TEST_F(OutcomeTest, RewardBandsAreReadFromTheLevelPlayed) {
  bs::LogCapture log;
  GSF_GameController* c = StartLevel(0, 1);
  Run(10.5);  // 79 of 90 s left: 87 %
  for (int i = 0; i < 3; ++i) Task();
  EXPECT_TRUE(log.Contains("Reward # 0-> 300 Coins"));
  EXPECT_TRUE(log.Contains("Reward # 1-> 2 Other"));
  EXPECT_EQ(c->Rewardamount, 2);
  EXPECT_NEAR(c->TimePerct, 79.0f / 90.0f * 100.0f, 0.01f);
}

TEST_F(OutcomeTest, RewardEvaluationNeverReadsPastTheBands) {
  struct Case {
    int level;
    std::vector<Reward_Data> bands;
    std::string expect;
  } cases[] = {
      // No bands at all on a rewarded level.
      {4, {}, "No rewards have been defined in the inspector !"},
      // One band on level 7: fewer bands than the level number.
      {7, {{0, 100, {{RewardTypes::Coins, 50}}}}, "Reward # 0-> 50 Coins"},
      // A band list whose bands hold no rewards.
      {8, {{0, 100, {}}, {0, 100, {}}}, "No rewards have been defined in the inspector !"},
      // Uneven bands: the second entry exists only in a band that does not match.
      {9,
       {{0, 100, {{RewardTypes::Coins, 10}}},
        {200, 300, {{RewardTypes::Coins, 1}, {RewardTypes::Other, 7}}}},
       "Reward # 1-> 10 Coins"},
  };
  for (const Case& k : cases) {
    bs::LogCapture log;
    StartLevel(0, k.level, [&k](GSF_GameController& g) {
      g.Levels[k.level - 1].GiveReward = true;
      g.Levels[k.level - 1].RewardLevels = k.bands;
    });
    for (int i = 0; i < 3; ++i) Task();
    EXPECT_TRUE(log.Contains(k.expect)) << "level " << k.level;
  }
}

TEST_F(OutcomeTest, CoinsOfAWonLevelGoToTheSavedBalance) {
  struct Case {
    int level;
    bool rewarded;
    std::vector<Reward_Data> bands;
    int coins;
  } cases[] = {
      // The fixture's level 1 pays 300 coins and 2 of something else.
      {1, true, {}, 300},
      // An entry that only a band the level did not reach holds pays nothing.
      {9,
       true,
       {{0, 100, {{RewardTypes::Coins, 10}}},
        {200, 300, {{RewardTypes::Coins, 1}, {RewardTypes::Other, 7}}}},
       10},
      // A level without rewards leaves the balance alone.
      {7, false, {{0, 100, {{RewardTypes::Coins, 50}}}}, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.level);
    GSF_GameController* c = StartLevel(0, k.level, [&k](GSF_GameController& g) {
      g.Levels[k.level - 1].GiveReward = k.rewarded;
      if (!k.bands.empty()) g.Levels[k.level - 1].RewardLevels = k.bands;
    });
    ASSERT_NE(c, nullptr);
    const int before = SaveData::Instance->Coins;
    for (int i = 0; i < 3; ++i) Task();
    EXPECT_EQ(SaveData::Instance->Coins - before, k.coins);
    SaveData saved;
    std::string error;
    std::ifstream in(fs::path(dataDir()) / "SavedGame.gd", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(SaveData::Deserialize(bytes, saved, error)) << error;
    EXPECT_EQ(saved.Coins, SaveData::Instance->Coins);
  }
}

}  // namespace
}  // namespace leveltest
