// The level bot: what a win must leave in the keys, and the bot on a small site of its own,
// where it must win the level it can reach and fail, saying why, the one it cannot.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Commands.h"
#include "engine/audio/AudioListener.h"
#include "engine/data/SceneFile.h"
#include "engine/log/Log.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Engine.h"
#include "engine/services/Analytics.h"
#include "engine/store/DataDir.h"
#include "engine/time/Time.h"
#include "game/bot/BotRun.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"
#include "game/tasks/CollideWithRoadPatch.h"
#include "tests/support/LevelPlay.h"

using namespace game;

namespace {

namespace fs = std::filesystem;

TEST(BotWinKeys, AWinMovesOnOnlyTheLevelThatWasNextAndOpensAtTheLockedLevel) {
  struct Case {
    Site site;
    int level, playable;
    WinKeys before, after;
  };
  const Case cases[] = {
      // The house counts the level to play next; its certificate comes with its last level.
      {Site::House, 1, 10, {1, 0, 0}, {2, 0, 0}},
      {Site::House, 3, 10, {1, 0, 0}, {1, 0, 0}},  // a level ahead of the open one: nothing
      {Site::House, 5, 10, {5, 0, 0}, {6, 1, 0}},  // the locked level opens the hospital
      {Site::House, 10, 10, {10, 1, 0}, {10, 1, 1}},
      // Other sites count the levels won; level 5 opens the next site and earns the award.
      {Site::Hospital, 1, 11, {0, 0, 0}, {1, 0, 0}},
      {Site::Hospital, 2, 11, {2, 0, 0}, {2, 0, 0}},  // a replay
      {Site::Hospital, 5, 11, {4, 0, 0}, {5, 1, 1}},
      {Site::Hospital, 11, 11, {10, 1, 1}, {10, 1, 1}},
      // The castle is the end of the chain: nothing to open.
      {Site::Castle, 5, 10, {4, 0, 0}, {5, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(SiteFolder(c.site)) + " level " + std::to_string(c.level));
    WinKeys got = ExpectedAfterWin(c.site, c.level, c.playable, 5, c.before);
    EXPECT_EQ(got.progress, c.after.progress);
    EXPECT_EQ(got.unlock, c.after.unlock);
    EXPECT_EQ(got.certificate, c.after.certificate);
  }
}

// The shipped game-play scene and vehicles, with the bot's own small house site in front.
class BotFixtureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "bs-bot-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dataDir_ = tmpl;
    bs::DataDir::Set(dataDir_);
    const std::string shipped = bs::ContentDir();
    setenv("BUILDSITE_CONTENT", (std::string(BS_FIXTURE_DIR) + "/bot").c_str(), 1);
    bs::AddContentRoot(shipped);
    GameManager::ResetForTests();
    SaveData::Instance.reset();
    bs::Analytics::Reset();
    bs::AudioListener::pause = false;
    bs::RenderSettings::skybox = nullptr;
    engine_ = std::make_unique<bs::Engine>();
    app::InstallBuildList();
  }
  void TearDown() override {
    engine_.reset();
    bs::Time::SetTimeScale(1);
    unsetenv("BUILDSITE_CONTENT");
    bs::DataDir::Clear();
    std::error_code ec;
    fs::remove_all(dataDir_, ec);
  }

  // Runs the bot on one level of the fixture (a house level unless `site` says), its printed
  // lines kept.
  BotSummary Play(int level, std::string& printed, int site = 0) {
    char* buf = nullptr;
    size_t size = 0;
    std::FILE* out = open_memstream(&buf, &size);
    BotOptions o;
    o.site = site;
    o.level = level;
    BotSummary s = RunLevelBot(*engine_, o, out);
    std::fclose(out);
    printed.assign(buf, size);
    std::free(buf);
    return s;
  }

  std::string dataDir_;
  std::unique_ptr<bs::Engine> engine_;
};

TEST_F(BotFixtureTest, ReachableSpotIsWonWithTheDriveButtons) {
  std::string printed;
  BotSummary s = Play(1, printed);
  ASSERT_EQ(s.levels.size(), 1u) << printed;
  EXPECT_TRUE(s.levels[0].won) << printed;
  EXPECT_EQ(s.levels[0].objectivesDone, 1);
  EXPECT_TRUE(s.ok);
  EXPECT_NE(printed.find("house      level  1: WON"), std::string::npos) << printed;
  EXPECT_NE(printed.find("bot: 1 of 1 levels won"), std::string::npos) << printed;
  // The win wrote the house's progress: level 2 is next.
  ASSERT_NE(SaveData::Instance, nullptr);
  EXPECT_EQ(SaveData::Instance->Level, 2);
}

TEST_F(BotFixtureTest, SpotInsideClosedPenFailsTheLevelWithAClearLine) {
  std::string printed;
  BotSummary s = Play(2, printed);
  ASSERT_EQ(s.levels.size(), 1u) << printed;
  EXPECT_FALSE(s.levels[0].won);
  EXPECT_FALSE(s.ok);
  EXPECT_EQ(s.levels[0].objectivesDone, 0);
  EXPECT_NE(printed.find("house      level  2: FAILED"), std::string::npos) << printed;
  EXPECT_NE(printed.find("objective 1 (FP1) was not reached"), std::string::npos) << printed;
  EXPECT_NE(printed.find("bot: 0 of 1 levels won"), std::string::npos) << printed;
  EXPECT_NE(printed.find("FAIL"), std::string::npos) << printed;
}

// The farm's muddy track: the sprinkler waters the site, the roller rolls every patch flat, the
// pad shows and the roller parks on it, all through the drive buttons.
TEST_F(BotFixtureTest, LastTileLeftUnderTheDrumIsDrivenOffAndComeBackTo) {
  // The last two tiles lie on one spot: the drum comes onto both at once and counts one; the
  // other, the only one left, lies under the drum until the grinder drives off it and back.
  std::string printed;
  BotSummary s = Play(5, printed);
  ASSERT_EQ(s.levels.size(), 1u) << printed;
  EXPECT_TRUE(s.levels[0].won) << printed;
  EXPECT_EQ(s.levels[0].objectivesDone, 1) << printed;
  EXPECT_NE(printed.find("house      level  5: WON"), std::string::npos) << printed;
}

TEST_F(BotFixtureTest, MudIsWateredRolledFlatAndTheRollerParksOnThePad) {
  std::string printed;
  BotSummary s = Play(1, printed, 3);
  ASSERT_EQ(s.levels.size(), 1u) << printed;
  EXPECT_TRUE(s.levels[0].won) << printed;
  EXPECT_TRUE(GameManager::Instance().canWater);
  bs::GameObject* drum = bs::GameObject::Find("Vehicles/FarmRoller/RoadBuilder/Roller");
  ASSERT_NE(drum, nullptr);
  auto* roller = drum->GetComponent<CollideWithRoadPatch>();
  ASSERT_NE(roller, nullptr);
  EXPECT_EQ(roller->numberOfPatch, 3);
  EXPECT_EQ(roller->patchCounter, 3);
}

// Mud never rolls flat without water: with the sprinkler penned in, the level cannot be won.
TEST_F(BotFixtureTest, MudWithTheSprinklerOutOfReachFailsWithAClearLine) {
  std::string printed;
  BotSummary s = Play(2, printed, 3);
  ASSERT_EQ(s.levels.size(), 1u) << printed;
  EXPECT_FALSE(s.levels[0].won);
  EXPECT_EQ(s.levels[0].objectivesDone, 0);
  EXPECT_FALSE(GameManager::Instance().canWater);
  EXPECT_NE(printed.find("the sprinkler did not water the site"), std::string::npos) << printed;
}

TEST_F(BotFixtureTest, ForksLiftThePalletFirstAndThenSetItDownAtTheWall) {
  constexpr int kCastle = static_cast<int>(Site::Castle);
  const std::string fp = "Levels/Castle1/FP1";
  const std::string forksLoad = "Vehicles/Excavator/Loader/Forks/Pallet";
  // At the start only the pallet waits: the place it goes to is not there for empty forks.
  ASSERT_NE(bs::test::LoadGamePlay(*engine_, 3, kCastle, 1), nullptr);
  engine_->RunFrames(3, 50);
  bs::GameObject* drop = bs::test::FindInActiveScene(*engine_, fp + "/Drop");
  ASSERT_NE(drop, nullptr);
  EXPECT_TRUE(bs::test::FindInActiveScene(*engine_, fp)->activeInHierarchy());
  EXPECT_TRUE(bs::test::FindInActiveScene(*engine_, fp + "/Pallet/Load")->activeInHierarchy());
  EXPECT_FALSE(drop->activeInHierarchy());

  std::string printed;
  BotSummary s = Play(1, printed, kCastle);
  ASSERT_EQ(s.levels.size(), 1u) << printed;
  EXPECT_TRUE(s.levels[0].won) << printed;
  EXPECT_EQ(s.levels[0].objectivesDone, 1) << printed;
  // The pallet stands by the wall, set down off the forks, and the forks are empty.
  bs::GameObject* placed = bs::test::FindInActiveScene(*engine_, "Load");
  ASSERT_NE(placed, nullptr) << "the drop point leaves its pallet in the level";
  EXPECT_TRUE(placed->activeInHierarchy());
  EXPECT_NEAR(placed->transform()->position().x, -3, 0.01);
  EXPECT_NEAR(placed->transform()->position().z, 18, 0.01);
  bs::GameObject* carried = bs::test::FindInActiveScene(*engine_, forksLoad);
  ASSERT_NE(carried, nullptr);
  EXPECT_FALSE(carried->activeInHierarchy());
  EXPECT_EQ(bs::test::FindInActiveScene(*engine_, fp + "/Drop/SetDown"), nullptr)
      << "the drop point goes once it has taken the pallet";
  EXPECT_TRUE(
      bs::test::FindInActiveScene(*engine_, "Levels/Castle1/Build1/Stone2")->activeInHierarchy());
}

}  // namespace
