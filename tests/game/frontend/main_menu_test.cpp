// The shipped main menu: Play and the house button, the reset of the saved progress, the back
// key and the exit dialogue, and links that only a grown-up can open.
#include "game/frontend/GSF_MainMenu.h"

#include "game/core/GSF_SaveLoad.h"
#include "game/core/GameInit.h"
#include "game/frontend/ParentGate.h"
#include "tests/game/frontend/FrontendTest.h"

namespace fetest {
namespace {

// Works the main menu by taps and back presses and checks what each leaves behind: preferences,
// the save file, the scene, the quit request and the links opened. FirstProfile is set before a
// test opens the scene, as the menu looks at it on starting. Play and the house button hand their
// choice to the level selection through the HouseDirect key. Store links pass through the grown-up
// check first, so the link tests read the right answer from the gate and tap the button that shows
// it.
class MainMenuTest : public FrontendTest {
 protected:
  // The profile was set up on an earlier run, so the wizard stays closed.
  void SetUp() override {
    FrontendTest::SetUp();
    bs::PlayerPrefs::SetInt("FirstProfile", 1);
  }
  // Decodes the file on disk instead of looking at SaveData::Instance, so a reset that changed
  // only the memory would be noticed.
  SaveData SavedRecord() {
    SaveData saved;
    std::string error;
    EXPECT_TRUE(
        SaveData::Deserialize(bs::test::ReadFileBytes(data.File("SavedGame.gd")), saved, error))
        << error;
    return saved;
  }
  game::ParentGate* Gate() { return Get<game::ParentGate>("Canvas/Gate"); }
  // The answer button showing `value`, or -1.
  int AnswerShowing(int value) {
    // The index returned is also the number in the button's object name, Answer0 to Answer2.
    for (int i = 0; i < 3; ++i)
      if (Gate()->answerValue(i) == value) return i;
    return -1;
  }
};

TEST_F(MainMenuTest, PlayShowsTheLoadingPanelForSevenSecondsThenTheSitePanel) {
  // Planted so that Play has something to clear: a 1 left here would open the house's levels in
  // place of the sites.
  bs::PlayerPrefs::SetInt("HouseDirect", 1);
  Open("MainMenu");
  Tap("Canvas/Play");
  EXPECT_EQ(bs::PlayerPrefs::GetInt("HouseDirect", -1), 0);
  EXPECT_TRUE(Shown("Canvas/LoadingScreen"));
  Run(6.8);
  EXPECT_EQ(SceneName(), "MainMenu");
  Run(0.4);
  ASSERT_EQ(SceneName(), "LevelSelection");
  // Gives the new scene a moment to start before its panels are read.
  engine->RunFrames(2, 50);
  EXPECT_TRUE(Shown("Canvas/ModeSelection"));
}

TEST_F(MainMenuTest, HouseButtonOpensTheHousesLevelsDirectly) {
  Open("MainMenu");
  Tap("Canvas/House");
  EXPECT_EQ(bs::PlayerPrefs::GetInt("HouseDirect", -1), 1);
  Run(7.2);
  ASSERT_EQ(SceneName(), "LevelSelection");
  engine->RunFrames(2, 50);
  EXPECT_TRUE(Shown("Canvas/HousePanel"));
  // The menu wrote 1 and the level selection has used it up, so a later visit starts at the sites.
  EXPECT_EQ(bs::PlayerPrefs::GetInt("HouseDirect", -1), 0);
}

TEST_F(MainMenuTest, MenuEnteredFromAPausedLevelRunsAndPlaysAgain) {
  // Both settings are global and survive the change of scene, so the menu has to put them back
  // itself.
  bs::Time::SetTimeScale(0);
  bs::AudioListener::pause = true;
  Open("MainMenu");
  EXPECT_EQ(bs::Time::timeScale(), 1.0f);
  EXPECT_FALSE(bs::AudioListener::pause);
  EXPECT_FALSE(Shown("Canvas/HelpScreen"));
  EXPECT_FALSE(Shown("Canvas/ExitDialogue"));
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(MainMenuTest, ResetWithNoSaveFileWritesAFreshOne) {
  Open("MainMenu");
  // Removed only after the menu has opened, so that the file is surely absent when the reset runs.
  std::remove(data.File("SavedGame.gd").c_str());
  // Clears earlier messages, so the one found below can only come from the reset.
  log->Clear();
  Get<game::GSF_MainMenu>("Menu")->ResetSaveData();
  EXPECT_TRUE(log->Contains(bs::LogLevel::Info,
                            "New Game Creation Successful --> " + GSF_SaveLoad::GetSavePath()));
  SaveData saved = SavedRecord();
  EXPECT_EQ(saved.Level, 1);
  EXPECT_EQ(saved.Coins, 0);
}

TEST_F(MainMenuTest, StartOverResetsTheHouseButKeepsEverySitesProgressAndTheProfile) {
  EnsureGameInitialized();
  SaveData::Instance->Level = 6;
  SaveData::Instance->Coins = 40;
  // Level 6 must be in the file as well as in memory, since the checks below read the file.
  GSF_SaveLoad::SaveProgress();
  bs::PlayerPrefs::SetInt("HospitalLocked", 1);
  bs::PlayerPrefs::SetInt("HospitalProgression", 4);
  bs::PlayerPrefs::SetInt("ModeCertificate0", 1);
  bs::PlayerPrefs::SetString("PlayerName", "Mia");
  Open("MainMenu");
  Tap("Canvas/GrownUps");
  Tap("Canvas/Settings/Card/Reset");
  ASSERT_TRUE(Shown("Canvas/ResetConfirm"));
  // "Keep it" leaves everything as it was.
  Tap("Canvas/ResetConfirm/Card/No");
  EXPECT_EQ(SavedRecord().Level, 6);
  Tap("Canvas/Settings/Card/Reset");
  Tap("Canvas/ResetConfirm/Card/Yes");
  EXPECT_FALSE(Shown("Canvas/ResetConfirm"));
  EXPECT_EQ(SavedRecord().Level, 1);
  EXPECT_EQ(SavedRecord().Coins, 0);
  // Memory must be reset along with the file, or the next save would write level 6 back.
  EXPECT_EQ(SaveData::Instance->Level, 1);
  // The other sites keep their progress in PlayerPrefs, not in the save record, and the reset must
  // leave those keys alone.
  EXPECT_EQ(bs::PlayerPrefs::GetInt("HospitalLocked"), 1);
  EXPECT_EQ(bs::PlayerPrefs::GetInt("HospitalProgression"), 4);
  EXPECT_EQ(bs::PlayerPrefs::GetInt("ModeCertificate0"), 1);
  EXPECT_EQ(bs::PlayerPrefs::GetString("PlayerName"), "Mia");
}

TEST_F(MainMenuTest, BackClosesWhatIsOpenThenAsksBeforeLeavingAndNeverQuitsByItself) {
  Open("MainMenu");
  Tap("Canvas/HelpButton");
  ASSERT_TRUE(Shown("Canvas/HelpScreen"));
  PressBack();
  EXPECT_FALSE(Shown("Canvas/HelpScreen"));
  EXPECT_FALSE(Shown("Canvas/ExitDialogue"));
  Tap("Canvas/GrownUps");
  Tap("Canvas/Settings/Card/Reset");
  PressBack();  // the topmost first
  EXPECT_FALSE(Shown("Canvas/ResetConfirm"));
  EXPECT_TRUE(Shown("Canvas/Settings"));
  PressBack();
  EXPECT_FALSE(Shown("Canvas/Settings"));
  PressBack();
  EXPECT_TRUE(Shown("Canvas/ExitDialogue"));
  // With the exit dialogue open, a second back press closes it; it does not count as a yes.
  PressBack();
  EXPECT_FALSE(Shown("Canvas/ExitDialogue"));
  EXPECT_FALSE(engine->quitRequested());
  Tap("Canvas/ExitButton");
  Tap("Canvas/ExitDialogue/Card/No");
  EXPECT_FALSE(engine->quitRequested());
  Tap("Canvas/ExitButton");
  Tap("Canvas/ExitDialogue/Card/Yes");
  EXPECT_TRUE(engine->quitRequested());
}

TEST_F(MainMenuTest, StoreLinksOpenOnlyAfterTheGrownUpsRightAnswer) {
  Open("MainMenu");
  Tap("Canvas/GrownUps");
  Tap("Canvas/Settings/Card/RateUs");
  ASSERT_TRUE(Shown("Canvas/Gate"));
  EXPECT_NE(TextOf("Canvas/Gate/Card/Question").find(" plus "), std::string::npos);
  int right = Gate()->rightAnswer();
  // Picks a button that is sure to be wrong: 1 if the right answer is on button 0, otherwise 0.
  int wrong = AnswerShowing(right) == 0 ? 1 : 0;
  Tap("Canvas/Gate/Card/Answer" + std::to_string(wrong));
  // A wrong answer closes the check at once, so every new try has to start from the link button.
  EXPECT_FALSE(Shown("Canvas/Gate"));
  EXPECT_TRUE(links().empty());

  Tap("Canvas/Settings/Card/MoreGames");
  // The gate is open by now, so the answer is looked up for the question on show, not for the
  // earlier one.
  Tap("Canvas/Gate/Card/Answer" + std::to_string(AnswerShowing(Gate()->rightAnswer())));
  // Must stop the test on failure, since the next lines read the first link.
  ASSERT_EQ(links().size(), 1u);
  // A search from the end that may only match at position 0 is a test for the prefix.
  EXPECT_EQ(links()[0].rfind("https://", 0), 0u) << links()[0];
  EXPECT_EQ(links()[0], Get<game::GSF_MainMenu>("Menu")->MoreGamesLink);

  // Closing the check, or the back key, opens nothing.
  Tap("Canvas/Settings/Card/RateUs");
  PressBack();
  EXPECT_FALSE(Shown("Canvas/Gate"));
  EXPECT_TRUE(Shown("Canvas/Settings"));
  // Still the one link from before; the cancelled check added none.
  EXPECT_EQ(links().size(), 1u);
}

TEST_F(MainMenuTest, ALinkThatIsNotPlainHttpsStaysClosedEvenForAGrownUp) {
  Open("MainMenu");
  // Set after Open, because the menu object exists only once its scene is loaded.
  Get<game::GSF_MainMenu>("Menu")->RateUsLink = "http://buildsite.games/rate";
  Tap("Canvas/GrownUps");
  Tap("Canvas/Settings/Card/RateUs");
  // The answer is right, so only the link's own http address can be what keeps it closed.
  Tap("Canvas/Gate/Card/Answer" + std::to_string(AnswerShowing(Gate()->rightAnswer())));
  EXPECT_TRUE(links().empty());
  EXPECT_TRUE(log->Contains(bs::LogLevel::Warning, "http://buildsite.games/rate"));
}

}  // namespace
}  // namespace fetest
