// The input-script reader: what a bad line says, and holds that last game time.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/InputScript.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/VirtualInput.h"
#include "engine/time/Time.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

// Gives every test a running engine and a temporary folder of its own for script files. A test
// loads a script and then steps the clock; the controls are read back between steps.
class InputScriptTest : public bs::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine->GetSystem<bs::InputSystem>();  // keys and axes are read through it
    // Input state is reached through static calls, so keys and axes are cleared before a test
    // starts.
    bs::Input::ResetInputAxes();
    // An array and not a pointer to a literal, because mkdtemp writes the final name over the X
    // characters.
    char tmpl[] = "/tmp/bs-input-script-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override {
    // With an error code passed in, a failed removal does not throw, and the base TearDown still
    // runs.
    std::error_code ec;
    fs::remove_all(dir_, ec);
    EngineTest::TearDown();
  }
  // Every call overwrites the same script.txt. The stream is a temporary that closes at the end of
  // its statement, so the text is on disk before the path is returned.
  std::string Write(const std::string& text) {
    std::string f = (dir_ / "script.txt").string();
    std::ofstream(f) << text;
    return f;
  }
  // Steps the virtual clock at 50 frames a second until `seconds` of it have passed.
  void RunFor(double seconds) { Frames(static_cast<int>(seconds * 50 + 0.5)); }

  fs::path dir_;
};

TEST_F(InputScriptTest, BadLinesNameTheFileAndLine) {
  struct Case {
    const char* script;
    int line;
    const char* message;
  } cases[] = {
      {"soon tap Canvas/DoTask\n", 1, "expected a time in seconds"},
      {"# a comment first\n\n1.0 wave Canvas/DoTask\n", 3, "unknown action \"wave\""},
      {"-1 tap Canvas/DoTask\n", 1, "before the start"},
      {"2\n", 1, "expected an action"},
      {"1.0 tap\n", 1, "cannot read the arguments of \"tap\""},
      {"1.0 touch 10\n", 1, "cannot read the arguments of \"touch\""},
      {"1.0 touch 10 up\n", 1, "cannot read the arguments of \"touch\""},
      {"1.0 key Space sideways\n", 1, "cannot read the arguments of \"key\""},
      {"1.0 key Spacebar down\n", 1, "no key is named \"Spacebar\""},
      // Larger than an int: refused, not thrown out of the reader.
      {"1.0 key 99999999999999999999 down\n", 1, "no key has the number 99999999999999999999"},
      {"1.0 key 100000 down\n", 1, "no key has the number 100000"},
      {"1.0 key 0 down\n", 1, "no key has the number 0"},
      {"1.0 axis Vertical\n", 1, "cannot read the arguments of \"axis\""},
      {"1.0 axis Vertical lots\n", 1, "cannot read the arguments of \"axis\""},
      {"1.0 hold\n", 1, "cannot read the arguments of \"hold\""},
      {"1.0 hold key W\n", 1, "cannot read the arguments of \"hold\""},
      {"1.0 hold pedal Accel 2\n", 1, "cannot read the arguments of \"hold\""},
      {"1.0 hold axis Vertical 1\n", 1, "cannot read the arguments of \"hold\""},
      {"1.0 hold axis Vertical up 2\n", 1, "cannot read the arguments of \"hold\""},
      {"1.0 hold button Accel 1 2\n", 1, "cannot read the arguments of \"hold\""},
      {"1.0 hold key W -1\n", 1, "a hold lasts a number of seconds"},
      {"1.0 hold key W long\n", 1, "a hold lasts a number of seconds"},
      {"1.0 hold key Nothing 1\n", 1, "no key is named \"Nothing\""},
  };
  for (const Case& k : cases) {
    std::string file = Write(k.script);
    std::string error;
    EXPECT_FALSE(app::LoadInputScript(file, error)) << k.script;
    std::string where = file + ":" + std::to_string(k.line) + ": ";
    // Searching backwards from position 0 can match just at the very start, so this checks that
    // the message begins with file, line and a colon.
    EXPECT_EQ(error.rfind(where, 0), 0u) << k.script << " -> " << error;
    EXPECT_NE(error.find(k.message), std::string::npos) << k.script << " -> " << error;
  }
}

TEST_F(InputScriptTest, AFolderOrAMissingFileIsRefused) {
  std::string error;
  EXPECT_FALSE(app::LoadInputScript(dir_.string(), error));
  // The folder and missing-file messages carry no line number, and the whole text is compared.
  EXPECT_EQ(error, dir_.string() + ": is a folder, not an input script");
  EXPECT_FALSE(app::LoadInputScript((dir_ / "none.txt").string(), error));
  EXPECT_EQ(error, (dir_ / "none.txt").string() + ": cannot be read");
}

// Each kind of hold, read back the way game code reads that control.
TEST_F(InputScriptTest, EachHoldLastsItsSpanOfGameTimeThenLetsGo) {
  struct Case {
    const char* line;
    std::function<bool()> held;
  } cases[] = {
      {"0.2 hold key W 1\n", [] { return bs::Input::GetKey(bs::KeyCode::W); }},
      {"0.2 hold button Accel 1\n", [] { return bs::VirtualInput::GetButton("Accel"); }},
      {"0.2 hold axis Horizontal1 -0.75 1\n",
       [] { return bs::Input::GetAxisRaw("Horizontal1") == -0.75f; }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.line);
    // The rows share one engine, so what the previous row held is cleared before the next script
    // is loaded.
    bs::Input::ResetInputAxes();
    bs::VirtualInput::Reset();
    // At half speed the clock and game time drift apart, which lets the checks below tell which of
    // the two a hold follows.
    bs::Time::SetTimeScale(0.5f);
    std::string error;
    ASSERT_TRUE(app::LoadInputScript(Write(k.line), error)) << error;
    // The clock stands at 0.1 s, before the script's 0.2 s.
    RunFor(0.1);
    EXPECT_FALSE(k.held()) << "held before its time";
    // The clock is now at 0.3 s but game time just at 0.15 s. The control is already held, so the
    // start time of a line counts on the clock, while its length counts in game time.
    RunFor(0.2);
    EXPECT_TRUE(k.held());
    // One second of game time at half speed is two seconds of the clock: still held after 1.5.
    RunFor(1.5);
    EXPECT_TRUE(k.held()) << "let go on the clock, not on game time";
    // The hold began at 0.2 s on the clock and needs 2 s of it, so it ends near 2.2 s. The clock
    // now reaches 2.4 s.
    RunFor(0.6);
    EXPECT_FALSE(k.held()) << "never let go";
  }
  // The loop leaves the game at half speed, so normal speed is put back here.
  bs::Time::SetTimeScale(1.0f);
}

TEST_F(InputScriptTest, AHoldWaitsWhileTheGameIsPaused) {
  std::string error;
  ASSERT_TRUE(app::LoadInputScript(Write("0 hold key Space 0.5\n"), error)) << error;
  RunFor(0.2);
  ASSERT_TRUE(bs::Input::GetKey(bs::KeyCode::Space));
  // About 0.2 s of the 0.5 s hold is used up. Three seconds at scale zero add no game time, so the
  // remaining 0.3 s is still owed afterwards.
  bs::Time::SetTimeScale(0);
  RunFor(3);
  EXPECT_TRUE(bs::Input::GetKey(bs::KeyCode::Space));
  bs::Time::SetTimeScale(1);
  // Game time reaches 0.7 s in total, past the end of the hold.
  RunFor(0.5);
  EXPECT_FALSE(bs::Input::GetKey(bs::KeyCode::Space));
}

TEST_F(InputScriptTest, AnOverlappingHoldOfTheSameControlExtendsIt) {
  std::string error;
  // The first hold covers 0 to 1 s and the second 0.5 to 1.5 s. At 1.2 s the key is down because
  // of the second one alone, and at 1.7 s both are over.
  ASSERT_TRUE(app::LoadInputScript(Write("0 hold key D 1\n0.5 hold key D 1\n"), error)) << error;
  RunFor(1.2);
  EXPECT_TRUE(bs::Input::GetKey(bs::KeyCode::D)) << "the first hold's end let go of the second";
  RunFor(0.5);
  EXPECT_FALSE(bs::Input::GetKey(bs::KeyCode::D));
}

TEST_F(InputScriptTest, ABadScriptLeavesTheOneLoadedBeforePlaying) {
  std::string error;
  ASSERT_TRUE(app::LoadInputScript(Write("0.5 key A down\n"), error)) << error;
  std::string bad = (dir_ / "bad.txt").string();
  // The first line is valid and the second is not. A reader that applied lines while still reading
  // would press B at 0.1 s.
  std::ofstream(bad) << "0.1 key B down\n0.2 jump\n";
  EXPECT_FALSE(app::LoadInputScript(bad, error));
  // Past 0.5 s, so the first script has had time to press A if it is still the one playing.
  RunFor(0.7);
  EXPECT_TRUE(bs::Input::GetKey(bs::KeyCode::A));
  EXPECT_FALSE(bs::Input::GetKey(bs::KeyCode::B));
}

}  // namespace
