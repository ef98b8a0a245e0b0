// The game itself, run headless from a fresh data folder with the first-run input script of
// tests/fixtures/frontend: consent, the wizard, the menu, the site and level panels, house
// level 1 driven to its win, and back to see level 2 next. Then the same folder again: the
// consent screen and the wizard stay out of the way.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/core/SaveData.h"
#include "tests/support/GameProcess.h"

namespace {

namespace fs = std::filesystem;

class JourneyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/bs-journey-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    fs::create_directories(dir_ / "data");
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // Runs the shipped game headless with a script of the fixtures; the exit status.
  int RunGame(const std::string& script, double seconds) {
    EXPECT_TRUE(fs::exists(bs::test::GameExecutable())) << bs::test::GameExecutable();
    out_ = (dir_ / (script + ".out")).string();
    int status =
        bs::test::RunGame({"--headless", "--seconds", std::to_string(seconds), "--fps", "20",
                           "--input-script", std::string(BS_FIXTURE_DIR) + "/frontend/" + script},
                          out_, {"BUILDSITE_DATA_DIR=" + (dir_ / "data").string()});
    EXPECT_NE(status, -1) << "the game did not start";
    return bs::test::ExitCode(status);
  }

  std::string Output() const {
    std::ifstream in(out_);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // True when the lines appear in the output in this order.
  bool InOrder(const std::vector<std::string>& lines) const {
    std::string out = Output();
    size_t at = 0;
    for (const std::string& l : lines) {
      at = out.find(l, at);
      if (at == std::string::npos) {
        ADD_FAILURE() << "missing, or out of order: " << l;
        return false;
      }
      at += l.size();
    }
    return true;
  }
  game::SaveData Saved() const {
    std::ifstream in(dir_ / "data" / "SavedGame.gd", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    game::SaveData saved;
    std::string error;
    EXPECT_TRUE(game::SaveData::Deserialize(bytes, saved, error)) << error;
    return saved;
  }

  fs::path dir_;
  std::string out_;
};

TEST_F(JourneyTest, FirstRunPlaysHouseLevelOneAndASecondRunGoesStraightToTheMenu) {
  ASSERT_EQ(RunGame("first_run.txt", 125), 0) << Output();
  EXPECT_EQ(Output().find("no active UI object"), std::string::npos) << Output();
  EXPECT_TRUE(InOrder({"Name Selection Opened", "Avatar Selection Opened",
                       "Country Selection Opened", "Difficulty Selection Opened", "MainMenu Opened",
                       "\"Mode Selection\"", "House level 1 is next to play",
                       "House Design Level 1 Start", "House Design Level 1Win", "\"Main Menu\"",
                       "House level 2 is next to play", "in scene \"LevelSelection\""}));
  game::SaveData first = Saved();
  EXPECT_EQ(first.Level, 2);
  EXPECT_GT(first.Coins, 0);  // the win paid into the balance

  ASSERT_EQ(RunGame("second_run.txt", 22), 0) << Output();
  EXPECT_EQ(Output().find("no active UI object"), std::string::npos) << Output();
  EXPECT_EQ(Output().find("Name Selection Opened"), std::string::npos);
  EXPECT_TRUE(
      InOrder({"\"Main Menu\"", "House level 2 is next to play", "in scene \"LevelSelection\""}));
  EXPECT_EQ(Saved().Level, 2);
  EXPECT_EQ(Saved().Coins, first.Coins);
}

}  // namespace
