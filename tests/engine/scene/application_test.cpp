/*
 * Checks what the engine does when the application is paused or quits: behaviours are told,
 * changed preferences reach the disk, and a run that set none leaves no folder behind.
 * PauseWatcher notes the callbacks it gets, and the tests compare those notes and the file system
 * after SetApplicationPaused and Quit.
 */
#include <filesystem>

#include "engine/data/Registry.h"
#include "engine/store/DataDir.h"
#include "engine/store/PlayerPrefs.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/StoreSupport.h"

using namespace bs;

namespace {
class PauseWatcher : public Behaviour {
  BS_COMPONENT(PauseWatcher)
 public:
  // Holds one entry per call, so a repeated notice shows as a wrong length even when its value is
  // right.
  std::vector<bool> pauses;
  int quits = 0;
  void OnApplicationPause(bool p) override { pauses.push_back(p); }
  void OnApplicationQuit() override { ++quits; }
};
BS_REGISTER_COMPONENT(PauseWatcher) {}
class Application : public test::EngineTest {
 protected:
  void SetUp() override {
    test::EngineTest::SetUp();
    BS_TYPE(PauseWatcher);
  }
};
}  // namespace

TEST_F(Application, GoingToTheBackgroundTellsBehavioursAndSavesPreferences) {
  test::TempDataDir dir;
  auto* w = GameObject::Create("w")->AddComponent<PauseWatcher>();
  PlayerPrefs::SetInt("HouseDirect", 1);
  // SetInt alone writes no file, so the one found after the pause can only come from the pause.
  ASSERT_FALSE(std::filesystem::exists(PlayerPrefs::FilePath()));
  engine->SetApplicationPaused(true);
  engine->SetApplicationPaused(true);  // said twice, told once
  EXPECT_EQ(w->pauses, (std::vector<bool>{true}));
  EXPECT_TRUE(std::filesystem::exists(PlayerPrefs::FilePath()));
  engine->SetApplicationPaused(false);
  EXPECT_EQ(w->pauses, (std::vector<bool>{true, false}));
  PlayerPrefs::SetInt("HouseDirect", 0);
  engine->Quit();
  EXPECT_EQ(w->quits, 1);
  EXPECT_TRUE(engine->quitRequested());
  PlayerPrefs::DeleteAll();
}

TEST_F(Application, QuittingWithoutPreferencesLeavesNoDataFolderBehind) {
  // A tool run or a test that never touched the preferences must not create the player's
  // data folder on its way out.
  std::string where = "/tmp/buildsite-untouched-" + std::to_string(::getpid());
  // A folder left by an earlier process with the same id would fail the last check.
  std::filesystem::remove_all(where);
  ::setenv("BUILDSITE_DATA_DIR", where.c_str(), 1);
  DataDir::Clear();
  engine->SetApplicationPaused(true);
  engine->Quit();
  EXPECT_FALSE(std::filesystem::exists(where));
  ::unsetenv("BUILDSITE_DATA_DIR");
  DataDir::Clear();
}
