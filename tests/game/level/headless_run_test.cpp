// The game executable plays the fixture's level to its end headless, driven by a script of
// taps, and leaves the level's start and win events in the analytics file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "tests/support/GameProcess.h"

namespace {

namespace fs = std::filesystem;

// Runs the game as a child process and judges it by what it leaves behind: its exit code, its
// captured output and its analytics file. Each test works in a temporary folder of its own, made
// in SetUp and deleted in TearDown. A test first plays a script through RunGame, and only then do
// Output and ProgressionTexts have files to read. Several runs in one test share that folder, and
// its data folder is not emptied between them.
class HeadlessRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/bs-level-run-XXXXXX";
    // mkdtemp writes the unique name over the X's in place, so the template has to be a writable
    // array. If it fails, the assertion keeps the test body from running.
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override {
    // With the error_code overload a folder that cannot be deleted does not throw out of TearDown.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // Runs the game with the fixture as its content folder and a fresh data folder; returns the
  // exit status.
  int RunGame(const std::string& script, double seconds) {
    std::string scriptFile = (dir_ / "input.txt").string();
    // The temporary stream is destroyed at the end of this statement, so the script is flushed and
    // closed before the game opens it.
    std::ofstream(scriptFile) << script;
    return RunGameWithScriptFile(scriptFile, seconds);
  }

  int RunGameWithScriptFile(const std::string& scriptFile, double seconds) {
    // ASSERT_TRUE needs a function returning void, so a missing executable is only recorded here
    // and the launch is still tried.
    EXPECT_TRUE(fs::exists(bs::test::GameExecutable())) << bs::test::GameExecutable();
    fs::create_directories(dir_ / "data");
    int status =
        bs::test::RunGame({"--headless", "--scene", "GamePlay", "--seconds",
                           std::to_string(seconds), "--fps", "30", "--input-script", scriptFile},
                          (dir_ / "stdout.txt").string(),
                          {"BUILDSITE_CONTENT=" + std::string(BS_FIXTURE_DIR) + "/level",
                           "BUILDSITE_DATA_DIR=" + (dir_ / "data").string()});
    EXPECT_NE(status, -1) << "the game did not start";
    return bs::test::ExitCode(status);
  }

  // Texts come back in file order, and a missing file gives an empty list. Callers compare the
  // whole list, so a repeated or extra outcome event fails them too.
  std::vector<std::string> ProgressionTexts() const {
    std::vector<std::string> texts;
    std::ifstream in(dir_ / "data" / "analytics.jsonl");
    std::string line;
    while (std::getline(in, line)) {
      bs::JsonDocument doc;
      if (!doc.Parse(line, nullptr)) continue;
      // The valid() test comes first so that a line without an "event" field is passed over.
      if (doc.root()["event"].valid() && doc.root()["event"].GetString() == "progression")
        texts.push_back(doc.root()["text"].GetString());
    }
    return texts;
  }

  std::string Output() const {
    std::ifstream in(dir_ / "stdout.txt");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  fs::path dir_;
};

// The last tap is at 2.5 s of a 9 s run, which leaves 6.5 s for the win to be written.
TEST_F(HeadlessRunTest, TappingEveryJobWinsTheFirstHouseLevel) {
  int rc = RunGame(
      "# the three jobs of house level 1, done from its on-screen button\n"
      "0.5 tap Canvas/DoTask\n"
      "1.5 tap Canvas/DoTask\n"
      "2.5 tap Canvas/DoTask\n",
      9.0);
  EXPECT_EQ(rc, 0) << Output();
  EXPECT_EQ(ProgressionTexts(),
            (std::vector<std::string>{"House Design Level 1 Start", "House Design Level 1Win"}))
      << Output();
}

TEST_F(HeadlessRunTest, DrivingOntoTheParkingSpotWinsTheFirstHouseLevel) {
  // House level 1 of the fixture is one parking job 10 m ahead of the truck.
  int rc = RunGame(
      "0.2 axis Vertical 1   # full throttle\n"
      "6.0 axis Vertical clear\n",
      20.0);
  EXPECT_EQ(rc, 0) << Output();
  EXPECT_EQ(ProgressionTexts(),
            (std::vector<std::string>{"House Design Level 1 Start", "House Design Level 1Win"}))
      << Output();
}

TEST_F(HeadlessRunTest, WithoutInputTheLevelKeepsRunning) {
  EXPECT_EQ(RunGame("", 3.0), 0) << Output();
  EXPECT_EQ(ProgressionTexts(), (std::vector<std::string>{"House Design Level 1 Start"}));
}

TEST_F(HeadlessRunTest, ScriptThatCannotBeReadStopsTheRun) {
  struct Case {
    const char* script;
    const char* message;
  } cases[] = {
      {"1.0 wave Canvas/DoTask\n", "unknown action \"wave\""},
      {"soon tap Canvas/DoTask\n", "expected a time in seconds"},
      {"1.0 touch 10\n", "cannot read the arguments of \"touch\""},
      {"1.0 key Space sideways\n", "cannot read the arguments of \"key\""},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(RunGame(k.script, 1.0), 2) << k.script;
    EXPECT_NE(Output().find(k.message), std::string::npos) << Output();
  }
}

// The messages carry the script's name and a line number counted from 1: the second script's first
// line is good, so its error is reported at 2.
TEST_F(HeadlessRunTest, BadLinesAndFoldersEndTheRunWithCodeTwo) {
  struct Case {
    const char* script;
    const char* message;
  } cases[] = {
      // a key number past an int's range once ended the run with an uncaught exception
      {"1.0 key 99999999999 down\n", "input.txt:1: no key has the number 99999999999"},
      {"0.5 hold key W 1\n1.0 hold key W\n", "input.txt:2: cannot read the arguments of \"hold\""},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(RunGame(k.script, 1.0), 2) << k.script;
    EXPECT_NE(Output().find(k.message), std::string::npos) << Output();
  }
  fs::create_directories(dir_ / "scripts");
  // RunGame would write a regular input.txt, so the folder's path goes straight to the inner
  // helper.
  EXPECT_EQ(RunGameWithScriptFile((dir_ / "scripts").string(), 1.0), 2);
  EXPECT_NE(Output().find("scripts: is a folder, not an input script"), std::string::npos)
      << Output();
}

}  // namespace
