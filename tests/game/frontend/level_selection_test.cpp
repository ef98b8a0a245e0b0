// The shipped level-selection scene: which sites are open, what each level button shows and
// takes, where the back key leads, and the wait before the level opens.
#include "game/frontend/GSF_LevelSelection.h"

#include "game/core/GameInit.h"
#include "tests/game/frontend/FrontendTest.h"

namespace fetest {
namespace {

// Drives the level-selection scene by taps, back presses and direct SelectMode calls, then reads
// back the open panel and the look of its level buttons. The tests first write the progress, the
// house's into the save record and the other sites' into PlayerPrefs, because the scene turns it
// into button looks when a site is selected. Look() packs one button into a short string, so that
// a whole panel compares as a list. Waits are checked from both sides, just before and just after
// the seven seconds.
class LevelSelectionTest : public FrontendTest {
 protected:
  game::GSF_LevelSelection* Selection() { return Get<game::GSF_LevelSelection>("LevelSelection"); }

  // What a level button shows: "next", "open" or "locked", "+" when it takes taps, "#" when
  // its number shows and "*" when it carries the won mark.
  std::string Look(const std::string& panel, int level) {
    // Level numbers start at 1, as in the object names.
    std::string path = "Canvas/" + panel + "/Level" + std::to_string(level);
    auto* b = Get<bs::Button>(path);
    auto* img = Get<bs::Image>(path);
    auto* label = Get<bs::Text>(path + "/Label");
    if (!b || !img || !label) return "?";
    game::GSF_LevelSelection* s = Selection();
    // The state is told by which of the controller's own sprites the button wears. The flags
    // follow in a fixed order, so a won level that can be replayed reads "open+#*"; the expected
    // strings must keep that order.
    std::string look = img->sprite == s->selected   ? "next"
                       : img->sprite == s->unlocked ? "open"
                       : img->sprite == s->locked   ? "locked"
                                                    : "?";
    if (b->enabled()) look += "+";
    if (label->enabled()) look += "#";
    // Reads the mark's own switch, so the answer does not depend on whether the panel around it is
    // open.
    if (Obj(path + "/Won")->activeSelf()) look += "*";
    return look;
  }
  std::vector<std::string> Looks(const std::string& panel, int count) {
    std::vector<std::string> out;
    for (int i = 1; i <= count; ++i) out.push_back(Look(panel, i));
    return out;
  }
  void SetHouseLevel(int level) {
    // SaveData::Instance is used on the next line, so the game must be initialized first. The
    // level is set in memory only; no file is written.
    EnsureGameInitialized();
    SaveData::Instance->Level = level;
  }
};

TEST_F(LevelSelectionTest, NewSaveOpensOnlyTheHousesFirstLevelAndMarksItNext) {
  Open("LevelSelection");
  Tap("Canvas/ModeSelection/Grid/Site0");
  ASSERT_TRUE(Shown("Canvas/HousePanel"));
  EXPECT_FALSE(Shown("Canvas/ModeSelection"));
  // A plain "locked" says three things at once: the button takes no taps, hides its number and
  // carries no won mark.
  EXPECT_EQ(Looks("HousePanel", 10),
            (std::vector<std::string>{"next+#", "locked", "locked", "locked", "locked", "locked",
                                      "locked", "locked", "locked", "locked"}));
  EXPECT_EQ(TextOf("Canvas/LevelBar/Heading/Title"), "House");
  // A locked level cannot be started, however it is tapped.
  Tap("Canvas/HousePanel/Level2");
  EXPECT_FALSE(Shown("Canvas/LoadingScreen"));
}

TEST_F(LevelSelectionTest, AfterWinningHouseLevelThreeLevelFourIsNextAndThreeAreWon) {
  SetHouseLevel(4);  // the win step raises Level to the next level number
  Open("LevelSelection");
  Tap("Canvas/ModeSelection/Grid/Site0");
  EXPECT_EQ(Looks("HousePanel", 10),
            (std::vector<std::string>{"open+#*", "open+#*", "open+#*", "next+#", "locked", "locked",
                                      "locked", "locked", "locked", "locked"}));
  Tap("Canvas/HousePanel/Level4");
  // The tap itself sets the current level; the loading wait has not passed yet.
  EXPECT_EQ(GameManager::Instance().CurrentLevel, 4);
  EXPECT_TRUE(Shown("Canvas/LoadingScreen"));
}

TEST_F(LevelSelectionTest, HouseWithLockingOffOpensEveryLevelAndMarksTheHighest) {
  SetHouseLevel(3);
  Open("LevelSelection");
  game::GSF_LevelSelection* s = Selection();
  // The scene has already opened with locking on, so SelectMode is called directly to draw the
  // buttons again under the new setting.
  s->Locked = false;
  s->SelectMode(0);
  // With Level at 3, levels 1 and 2 are won and 3 is next. Level 4 is open as well, but has no won
  // mark.
  EXPECT_EQ(Looks("HousePanel", 4),
            (std::vector<std::string>{"open+#*", "open+#*", "next+#", "open+#"}));
  // Every other site then shows only its next level.
  bs::PlayerPrefs::SetInt("PoliceProgression", 2);
  s->BackToSites();
  s->SelectMode(2);
  // A progress of 2 means two levels won, so level 3 is next. The won levels keep their mark but
  // take no taps, and even the next level hides its number.
  EXPECT_EQ(Looks("PolicePanel", 4),
            (std::vector<std::string>{"locked*", "locked*", "next+", "locked"}));
}

TEST_F(LevelSelectionTest, HouseRecordPastTheLastButtonOpensEveryButtonAndMarksNone) {
  // One more than the panel's ten buttons, so no button can match the next level.
  SetHouseLevel(11);
  Open("LevelSelection");
  Selection()->SelectMode(0);
  // Only the first five characters are compared: the sprite and the taps matter here, not the
  // number or the won mark.
  for (const std::string& look : Looks("HousePanel", 10)) EXPECT_EQ(look.substr(0, 5), "open+");
}

TEST_F(LevelSelectionTest, SiteButtonsFollowEachSitesProgressOnItsOwnPanel) {
  // Progress counts the levels won, unlike the house's Level, which holds the next one: 2 makes
  // level 3 next, while 0 and a missing key both make level 1 next. The value 11 puts the next
  // level beyond the four buttons compared, so all four read as won.
  struct Case {
    int mode;
    const char* key;
    int progress;  // -1: key missing
    const char* panel;
    std::vector<std::string> first4;
  } cases[] = {
      {1, "HospitalProgression", -1, "HospitalPanel", {"next+#", "locked", "locked", "locked"}},
      {1, "HospitalProgression", 2, "HospitalPanel", {"open+#*", "open+#*", "next+#", "locked"}},
      {4,
       "FootballStadiumProgression",
       1,
       "HospitalPanel",
       {"open+#*", "next+#", "locked", "locked"}},
      {3, "AnimalFarmProgression", 3, "HousePanel", {"open+#*", "open+#*", "open+#*", "next+#"}},
      {5, "SpaceStationProgression", 0, "HousePanel", {"next+#", "locked", "locked", "locked"}},
      {6, "ShipPortProgression", 1, "HousePanel", {"open+#*", "next+#", "locked", "locked"}},
      {7, "AirPortProgression", 2, "AirportPanel", {"open+#*", "open+#*", "next+#", "locked"}},
      {8, "CastleProgression", 1, "CastlePanel", {"open+#*", "next+#", "locked", "locked"}},
      {2, "PoliceProgression", 11, "PolicePanel", {"open+#*", "open+#*", "open+#*", "open+#*"}},
  };
  Open("LevelSelection");
  // The scene stays open through all cases. Several sites share a panel, so this also shows that
  // no look is left over from the site selected before.
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.key) + " = " + std::to_string(k.progress));
    if (k.progress < 0)
      bs::PlayerPrefs::DeleteKey(k.key);
    else
      bs::PlayerPrefs::SetInt(k.key, k.progress);
    Selection()->BackToSites();
    Selection()->SelectMode(k.mode);
    EXPECT_TRUE(Shown("Canvas/" + std::string(k.panel)));
    EXPECT_EQ(Looks(k.panel, 4), k.first4);
    // Selecting a site also stores its number; the fallback of -1 cannot pass for a real mode.
    EXPECT_EQ(bs::PlayerPrefs::GetInt("SelectedMode", -1), k.mode);
  }
}

TEST_F(LevelSelectionTest, HospitalsLockedButtonsIgnoreTapsLikeEveryOtherSites) {
  // Despite its name, the key opens the site when it holds 1.
  bs::PlayerPrefs::SetInt("HospitalLocked", 1);
  bs::PlayerPrefs::SetInt("HospitalProgression", 1);
  Open("LevelSelection");
  Tap("Canvas/ModeSelection/Grid/Site1");
  ASSERT_TRUE(Shown("Canvas/HospitalPanel"));
  // With one level won, level 2 is next, so the locked ones begin at 3.
  for (int level = 3; level <= 11; ++level)
    EXPECT_EQ(Look("HospitalPanel", level), "locked") << "level " << level;
  Tap("Canvas/HospitalPanel/Level5");
  EXPECT_FALSE(Shown("Canvas/LoadingScreen"));
  // A tap that got through would have made this 5.
  EXPECT_EQ(GameManager::Instance().CurrentLevel, 1);
}

TEST_F(LevelSelectionTest, EachSiteOpensOnlyWhenItsOwnUnlockKeyHoldsOne) {
  // The unlock chain: a win writes the next site's key; only the value 1 opens it.
  bs::PlayerPrefs::SetInt("HospitalLocked", 1);
  // Not zero, yet still closed: the value is compared with 1, not merely tested for being set.
  bs::PlayerPrefs::SetInt("PoliceLocked", 2);
  bs::PlayerPrefs::SetInt("ShipPortLock", 1);
  Open("LevelSelection");
  // Indexed by mode. Entry 0 is the house, which the loop skips, as it has no unlock key in this
  // test.
  const bool open[9] = {true, true, false, false, false, false, true, false, false};
  for (int mode = 1; mode < 9; ++mode)
    EXPECT_EQ(Shown("Canvas/ModeSelection/Grid/Site" + std::to_string(mode) + "/Lock"), !open[mode])
        << "mode " << mode;

  // The lock takes the tap: a closed site's panel never opens.
  Tap("Canvas/ModeSelection/Grid/Site2");
  EXPECT_TRUE(Shown("Canvas/ModeSelection"));
  EXPECT_FALSE(Shown("Canvas/PolicePanel"));
  // The fallback of -1 shows that the key was never written, so the tap did not reach the site's
  // selection.
  EXPECT_EQ(bs::PlayerPrefs::GetInt("SelectedMode", -1), -1);
  Tap("Canvas/ModeSelection/Grid/Site6");
  EXPECT_TRUE(Shown("Canvas/HousePanel"));
  // The ship port borrows the house's panel, so only the heading tells which site is open.
  EXPECT_EQ(TextOf("Canvas/LevelBar/Heading/Title"), "Ship Port");
  EXPECT_EQ(bs::PlayerPrefs::GetInt("SelectedMode", -1), 6);
}

TEST_F(LevelSelectionTest, HouseDirectOpensTheHousePanelOnceAndIsClearedAgain) {
  struct Case {
    int value;
    bool housePanel;
  } cases[] = {{1, true}, {0, false}, {2, false}};
  // Each value needs a fresh opening of the scene, as the key is acted on when the scene starts.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.value);
    bs::PlayerPrefs::SetInt("HouseDirect", k.value);
    Open("LevelSelection");
    EXPECT_EQ(Shown("Canvas/HousePanel"), k.housePanel);
    EXPECT_EQ(Shown("Canvas/ModeSelection"), !k.housePanel);
    if (k.housePanel) {
      // Cleared once used, so that the next opening shows the sites again. Reading with -1 makes a
      // deleted key fail here: it must hold 0.
      EXPECT_EQ(bs::PlayerPrefs::GetInt("HouseDirect", -1), 0);
    }
  }
}

TEST_F(LevelSelectionTest, ASiteNumberOutsideTheTableShowsNoPanel) {
  Open("LevelSelection");
  // Sites run from 0 to 8, so 9 is the first number outside. It is still stored and the site panel
  // still closes, which leaves no panel open.
  Selection()->SelectMode(9);
  EXPECT_EQ(bs::PlayerPrefs::GetInt("SelectedMode", -1), 9);
  EXPECT_FALSE(Shown("Canvas/ModeSelection"));
  EXPECT_FALSE(Selection()->LevelPanelShown());
  // Back still finds the way to the sites.
  PressBack();
  EXPECT_TRUE(Shown("Canvas/ModeSelection"));
}

TEST_F(LevelSelectionTest, ChosenLevelOpensAfterSevenSecondsOfRealTimeWhileTimeIsFrozen) {
  Open("LevelSelection");
  Tap("Canvas/ModeSelection/Grid/Site0");
  Tap("Canvas/HousePanel/Level1");
  ASSERT_TRUE(Shown("Canvas/LoadingScreen"));
  bs::Time::SetTimeScale(0);  // the wait is real time: a frozen game still moves on
  // Stops 0.2 seconds short of the seven; the 0.4 seconds further down lead to 7.2, just past
  // them.
  Run(6.8);
  EXPECT_EQ(SceneName(), "LevelSelection");
  // The loading panel is alive: its truck has moved.
  auto* truck = Get<bs::RectTransform>("Canvas/LoadingScreen/Track/Truck");
  ASSERT_NE(truck, nullptr);
  EXPECT_GT(truck->anchoredPosition.x, -440.0f);
  Run(0.4);
  EXPECT_EQ(SceneName(), "GamePlay");
  EXPECT_EQ(GameManager::Instance().CurrentLevel, 1);
  // The house is mode 0, so the fallback must be something else to tell it from a missing key.
  EXPECT_EQ(bs::PlayerPrefs::GetInt("SelectedMode", -1), 0);
}

TEST_F(LevelSelectionTest, BackGoesFromLevelsToSitesToTheMenu) {
  Open("LevelSelection");
  Tap("Canvas/ModeSelection/Grid/Site0");
  PressBack();
  EXPECT_TRUE(Shown("Canvas/ModeSelection"));
  EXPECT_FALSE(Shown("Canvas/HousePanel"));
  // The bar with the heading is an object apart from the level panels and has to be closed along
  // with them.
  EXPECT_FALSE(Shown("Canvas/LevelBar"));
  Tap("Canvas/ModeSelection/Grid/Site0");
  Tap("Canvas/LevelBar/Back");
  EXPECT_TRUE(Shown("Canvas/ModeSelection"));
  // From the sites the back key changes the scene at once, without the loading wait that the
  // on-screen button brings.
  PressBack();
  EXPECT_EQ(SceneName(), "MainMenu");
}

TEST_F(LevelSelectionTest, SitePanelsBackButtonReturnsToTheMenuAfterTheWait) {
  Open("LevelSelection");
  Tap("Canvas/ModeSelection/Back");
  EXPECT_TRUE(Shown("Canvas/LoadingScreen"));
  // While the panel is up the back key does not cut the wait short.
  PressBack();
  EXPECT_EQ(SceneName(), "LevelSelection");
  // The wait began with the tap on Back; the key press in between must neither shorten it nor
  // start it again.
  Run(6.8);
  EXPECT_EQ(SceneName(), "LevelSelection");
  Run(0.4);
  EXPECT_EQ(SceneName(), "MainMenu");
}

TEST_F(LevelSelectionTest, ScreenStartsRunningAndReportsItsPanels) {
  // Time scale and audio pause are global and outlast a scene change. Setting them before Open
  // imitates arriving from a paused level.
  bs::Time::SetTimeScale(0);
  bs::AudioListener::pause = true;
  Open("LevelSelection");
  EXPECT_EQ(bs::Time::timeScale(), 1.0f);
  EXPECT_FALSE(bs::AudioListener::pause);
  EXPECT_FALSE(Shown("Canvas/LoadingScreen"));
  // The test never initializes the game itself, so the scene must have done it.
  EXPECT_TRUE(GameManager::Instance().Initialized);
  Tap("Canvas/ModeSelection/Grid/Site0");
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace fetest
