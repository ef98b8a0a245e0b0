// A scene that fails to load after a menu's loading wait gives the menu back, with its loading
// screen down and its buttons answering, instead of a loading screen that never ends.
#include "engine/ui/Button.h"
#include "game/core/GSF_SaveLoad.h"
#include "game/core/GameInit.h"
#include "game/core/SaveData.h"
#include "tests/game/frontend/FrontendTest.h"

namespace fetest {
namespace {

class FailedLoadTest : public FrontendTest {
 protected:
  // The profile was set up on an earlier run, so the wizard stays closed.
  void SetUp() override {
    FrontendTest::SetUp();
    bs::PlayerPrefs::SetInt("FirstProfile", 1);
  }
  // The game's list with one scene's file gone missing.
  void BreakScene(const std::string& name) {
    std::vector<bs::SceneEntry> list = bs::SceneManager::buildList();
    for (auto& e : list)
      if (e.name == name) {
        e.file = "scenes/NoSuchScene.json";
        e.build = nullptr;
      }
    bs::SceneManager::SetBuildList(list);
  }
  bool Tappable(const std::string& path) {
    auto* b = Get<bs::Button>(path);
    return b && b->IsInteractable() && Shown(path);
  }
};

}  // namespace

TEST_F(FailedLoadTest, TheMenusComeBackWhenTheSceneTheyOpenDoesNotLoad) {
  struct Case {
    const char* scene;
    const char* broken;
    std::vector<std::string> taps;
    const char* stillThere;  // a button the child can press again
  };
  const Case cases[] = {
      {"MainMenu", "LevelSelection", {"Canvas/Play"}, "Canvas/Play"},
      {"LevelSelection",
       "GamePlay",
       {"Canvas/ModeSelection/Grid/Site0", "Canvas/HousePanel/Level1"},
       "Canvas/HousePanel/Level1"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.scene);
    InstallBuildList();
    Open(k.scene);
    BreakScene(k.broken);
    for (const std::string& t : k.taps) Tap(t);
    ASSERT_TRUE(Shown("Canvas/LoadingScreen"));
    Run(6.9);
    EXPECT_TRUE(Shown("Canvas/LoadingScreen"));
    Run(0.3);
    EXPECT_EQ(SceneName(), k.scene);
    EXPECT_TRUE(log->Contains(bs::LogLevel::Error, "couldn't be loaded"));
    EXPECT_FALSE(Shown("Canvas/LoadingScreen"));
    EXPECT_TRUE(Tappable(k.stillThere));
  }
}

TEST_F(FailedLoadTest, TheGarageTakesPlayAgainAfterTheLevelFailedToLoad) {
  EnsureGameInitialized();
  Open("PlayerSelection");
  BreakScene("GamePlay");
  Tap("Canvas/Play");
  ASSERT_TRUE(Shown("Canvas/LoadingScreen"));
  engine->RunFrames(3, 50);
  EXPECT_EQ(SceneName(), "PlayerSelection");
  EXPECT_FALSE(Shown("Canvas/LoadingScreen"));
  // Mended, the next press starts the level.
  InstallBuildList();
  Tap("Canvas/Play");
  engine->RunFrames(3, 50);
  EXPECT_EQ(SceneName(), "GamePlay");
}

TEST_F(FailedLoadTest, TheTitleOpensTheSiteChoiceWhenTheMenuDoesNotLoad) {
  InstallBuildList();
  BreakScene("MainMenu");
  Open("Startup");
  Run(5.5);
  EXPECT_EQ(SceneName(), "Startup");
  Run(1.0);
  EXPECT_EQ(SceneName(), "LevelSelection");
  EXPECT_TRUE(log->Contains(bs::LogLevel::Error, "could not open \"MainMenu\""));
  EXPECT_EQ(bs::Time::timeScale(), 1.0f);
  EXPECT_TRUE(Tappable("Canvas/ModeSelection/Grid/Site0"));
}

TEST_F(FailedLoadTest, TheTitleOffersToTryAgainWhenNoMenuLoads) {
  InstallBuildList();
  BreakScene("MainMenu");
  BreakScene("LevelSelection");
  Open("Startup");
  EXPECT_FALSE(Shown("Canvas/LoadFailed"));
  Run(6.5);
  EXPECT_EQ(SceneName(), "Startup");
  EXPECT_TRUE(log->Contains(bs::LogLevel::Error, "No menu would open"));
  EXPECT_TRUE(Shown("Canvas/LoadFailed"));
  EXPECT_FALSE(Shown("Canvas/Loading"));
  ASSERT_TRUE(Tappable("Canvas/LoadFailed/Card/TryAgain"));
  // Still broken: the second try fails the same way, and the panel comes back.
  Tap("Canvas/LoadFailed/Card/TryAgain");
  Run(0.2);
  EXPECT_EQ(SceneName(), "Startup");
  EXPECT_EQ(log->Count("could not open \"LevelSelection\""), 2);
  EXPECT_TRUE(Shown("Canvas/LoadFailed"));
  // Mended, the next press opens the menu.
  InstallBuildList();
  Tap("Canvas/LoadFailed/Card/TryAgain");
  Run(0.2);
  EXPECT_EQ(SceneName(), "MainMenu");
}

}  // namespace fetest
