#include <filesystem>

#include "engine/data/Registry.h"
#include "engine/store/PlayerPrefs.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/StoreSupport.h"

using namespace bs;

namespace {
class PauseWatcher : public Behaviour {
  BS_COMPONENT(PauseWatcher)
 public:
  std::vector<bool> pauses;
  int quits = 0;
  void OnApplicationPause(bool p) override { pauses.push_back(p); }
  void OnApplicationQuit() override { ++quits; }
};
BS_REGISTER_COMPONENT(PauseWatcher) {}
class Application : public test::EngineTest {};
}  // namespace

TEST_F(Application, GoingToTheBackgroundTellsBehavioursAndSavesPreferences) {
  test::TempDataDir dir;
  auto* w = GameObject::Create("w")->AddComponent<PauseWatcher>();
  PlayerPrefs::SetInt("HouseDirect", 1);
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
