// A closed terminal, a logout, kill or Ctrl+C end the running game the way its close button
// does: the preferences of the level just started are on disk afterwards.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "tests/support/GameProcess.h"
#include "tests/support/StoreSupport.h"

namespace {

namespace fs = std::filesystem;

TEST(QuitSignals, EachClosingSignalSavesThePreferences) {
  const std::pair<int, const char*> signals[] = {
      {SIGHUP, "SIGHUP"}, {SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}};
  for (auto [sig, name] : signals) {
    SCOPED_TRACE(name);
    char tmpl[] = "/tmp/bs-signal-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    std::string dir = tmpl;
    std::string out = dir + "/out.txt";
    // Far longer than the test waits: only the signal ends it.
    pid_t pid = bs::test::StartGame({"--headless", "--scene", "GamePlay", "--seconds", "3600",
                                     "--fps", "30", "--data-dir", dir + "/data"},
                                    out);
    ASSERT_GT(pid, 0);
    // The level has started (its per-level counters are set, not yet written) once its start
    // event is logged.
    bool started = false;
    for (int i = 0; i < 600 && !started; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      started = bs::test::ReadFileBytes(out).find("progression Start") != std::string::npos;
    }
    EXPECT_TRUE(started) << bs::test::ReadFileBytes(out);
    EXPECT_FALSE(fs::exists(dir + "/data/preferences.txt"));
    ::kill(pid, sig);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_NE(bs::test::ReadFileBytes(dir + "/data/preferences.txt").find("i rodPick 3\n"),
              std::string::npos);
    EXPECT_NE(bs::test::ReadFileBytes(out).find("Asked by the system to close"), std::string::npos);
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
}

}  // namespace
