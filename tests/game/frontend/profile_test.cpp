// The profile wizard over the shipped main menu: the first run and later runs, its pages and
// pauses, the name and age hints, and the face, flag and name the menu then shows.
#include "game/frontend/ProfileSelection.h"

#include <fstream>
#include <sstream>

#include "engine/ui/InputField.h"
#include "tests/game/frontend/FrontendTest.h"

namespace fetest {
namespace {

// Drives the profile wizard by tapping through the main menu scene, then compares three results:
// what is on screen, what PlayerPrefs holds and what the menu's profile corner shows. The stored
// FirstProfile flag decides whether the wizard opens, so tests either leave it unset to get the
// wizard or set it before Open to go straight to the menu. The fixture helpers turn rows of
// numbered pictures into one index, which can be compared directly with the stored number. Waits
// of a little over two seconds cover the loading pause between pages.
const std::string kWizard = "Canvas/Wizard";
const std::string kAvatarCard = "Canvas/Wizard/AvatarPage/Card";

class ProfileTest : public FrontendTest {
 protected:
  game::ProfileSelection* Wizard() { return Get<game::ProfileSelection>(kWizard); }

  // The one entry of a list of pictures that is shown, or -1 (and a failure when several are).
  int ShownEntry(const std::string& parent, const std::string& prefix, int count) {
    // The expectation below fails the test without stopping the loop, so with several entries
    // shown the last index is returned. With Avatar1 and Avatar4 both on, the message names 1 and
    // 4 and the result is 4.
    int found = -1;
    for (int i = 0; i < count; ++i)
      if (Shown(parent + "/" + prefix + std::to_string(i))) {
        EXPECT_EQ(found, -1) << parent << ": " << prefix << found << " and " << i;
        found = i;
      }
    return found;
  }
  int MenuAvatar() { return ShownEntry("Canvas/Profile/Avatars", "Avatar", 6); }
  int MenuFlag() { return ShownEntry("Canvas/Profile/Flags", "Flag", 8); }

  void Type(const std::string& field, const std::string& s) {
    // Emptying the field first makes the typed text replace what was there instead of adding to
    // it. The tap gives the field the focus, and the frame afterwards lets it take in the
    // simulated text. Typing "" therefore leaves an empty field.
    Get<bs::InputField>(field)->SetText("");
    Tap(field);
    bs::Input::SimulateText(s);
    engine->RunFrames(1, 50);
  }

  bool IsRed(const std::string& path) {
    // The limits leave room for a shade that is not quite pure. Red and white differ in green and
    // blue, so no colour can pass both checks.
    bs::Color c = Get<bs::Text>(path)->color;
    return c.r > 0.9f && c.g < 0.1f && c.b < 0.1f;
  }
  bool IsWhite(const std::string& path) {
    bs::Color c = Get<bs::Text>(path)->color;
    return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f;
  }
};

TEST_F(ProfileTest, FirstRunOpensTheFirstPageAndMarksTheWizardAsSeenAtOnce) {
  Open("MainMenu");
  EXPECT_TRUE(Shown(kWizard + "/FirstPage"));
  for (const char* p : {"/AvatarPage", "/CountryPage", "/DifficultyPage", "/Loading"})
    EXPECT_FALSE(Shown(kWizard + p)) << p;
  EXPECT_EQ(bs::PlayerPrefs::GetInt("FirstProfile"), 1);
  // Already on disk: a child who closes the game now does not see the wizard again.
  std::stringstream saved;
  // The file itself is read because GetInt could answer from memory and would not show that the
  // flag had been written out.
  saved << std::ifstream(bs::PlayerPrefs::FilePath()).rdbuf();
  EXPECT_NE(saved.str().find("FirstProfile"), std::string::npos);
  EXPECT_TRUE(log->Contains(bs::LogLevel::Info, "Name Selection Opened"));

  // The back key leaves the wizard alone.
  PressBack();
  EXPECT_TRUE(Shown(kWizard + "/FirstPage"));
  EXPECT_FALSE(Shown("Canvas/ExitDialogue"));

  // Left half-way, the next start shows the menu with the defaults.
  Tap(kWizard + "/FirstPage/Card/Next");
  // Only the first page was passed, so no face, flag or name has been chosen. The flag stored by
  // the first Open is enough to keep the wizard closed.
  Open("MainMenu");
  EXPECT_FALSE(Shown(kWizard));
  EXPECT_EQ(MenuAvatar(), 0);
  EXPECT_EQ(MenuFlag(), 0);
  EXPECT_EQ(TextOf("Canvas/Profile/Name"), "Guest");
}

TEST_F(ProfileTest, LaterRunsShowTheStoredProfileOnTheMenu) {
  // The profile has to be stored before Open, because the menu is checked straight after the scene
  // starts.
  bs::PlayerPrefs::SetInt("FirstProfile", 1);
  bs::PlayerPrefs::SetInt("SelectedAvatar", 3);
  bs::PlayerPrefs::SetInt("PlayerCountry", 6);
  bs::PlayerPrefs::SetString("PlayerName", "Mia");
  Open("MainMenu");
  EXPECT_FALSE(Shown(kWizard));
  EXPECT_EQ(MenuAvatar(), 3);
  EXPECT_EQ(MenuFlag(), 6);
  EXPECT_EQ(TextOf("Canvas/Profile/Name"), "Mia");
  // The back key works on the menu again.
  PressBack();
  EXPECT_TRUE(Shown("Canvas/ExitDialogue"));
}

TEST_F(ProfileTest, WholeWizardStoresTheProfileAndHandsTheMenuItsFaceFlagAndName) {
  Open("MainMenu");
  Tap(kWizard + "/FirstPage/Card/Next");
  ASSERT_TRUE(Shown(kWizard + "/AvatarPage"));
  Tap(kAvatarCard + "/Avatar4");
  // Three things must follow one tap: the big picture changes, the tapped face gets its mark, and
  // face 0 has none.
  EXPECT_EQ(ShownEntry(kAvatarCard, "Big", 6), 4);
  EXPECT_TRUE(Shown(kAvatarCard + "/Avatar4/Selected"));
  EXPECT_FALSE(Shown(kAvatarCard + "/Avatar0/Selected"));
  Tap(kAvatarCard + "/Gender1");
  EXPECT_TRUE(Shown(kAvatarCard + "/Gender1/Mark"));
  EXPECT_FALSE(Shown(kAvatarCard + "/Gender0/Mark"));
  Type(kAvatarCard + "/NameInput", "Sam");
  Type(kAvatarCard + "/AgeInput", "6");
  Tap(kAvatarCard + "/Next");
  EXPECT_TRUE(Shown(kWizard + "/Loading"));
  // Outlasts the loading pause, which ends between 2.1 and 2.3 seconds after the tap, as the
  // empty-name test pins down.
  Run(2.3);
  ASSERT_TRUE(Shown(kWizard + "/CountryPage"));
  EXPECT_FALSE(Shown(kWizard + "/AvatarPage"));
  EXPECT_EQ(TextOf(kWizard + "/CountryPage/Card/Name"), "Sam");
  EXPECT_EQ(TextOf(kWizard + "/CountryPage/Card/Age"), "6");
  EXPECT_EQ(ShownEntry(kWizard + "/CountryPage/Card", "Face", 6), 4);
  Tap(kWizard + "/CountryPage/Card/Country7");
  // Both flag pictures must follow the choice, so the small and the big row are read separately.
  EXPECT_EQ(ShownEntry(kWizard + "/CountryPage/Card", "SmallFlag", 8), 7);
  EXPECT_EQ(ShownEntry(kWizard + "/CountryPage/Card", "BigFlag", 8), 7);
  Tap(kWizard + "/CountryPage/Card/Next");
  ASSERT_TRUE(Shown(kWizard + "/DifficultyPage"));
  Tap(kWizard + "/DifficultyPage/Card/Next");
  Run(2.3);
  EXPECT_FALSE(Shown(kWizard));

  // The stored values are read after the wizard has closed, then the menu is checked against the
  // same numbers: face 4, flag 7, name Sam.
  EXPECT_EQ(bs::PlayerPrefs::GetString("PlayerName"), "Sam");
  EXPECT_EQ(bs::PlayerPrefs::GetInt("PlayerAge"), 6);
  EXPECT_EQ(bs::PlayerPrefs::GetInt("SelectedAvatar"), 4);
  EXPECT_EQ(bs::PlayerPrefs::GetInt("PlayerCountry"), 7);
  EXPECT_EQ(bs::PlayerPrefs::GetInt("Gender"), 1);
  EXPECT_EQ(MenuAvatar(), 4);
  EXPECT_EQ(MenuFlag(), 7);
  EXPECT_EQ(TextOf("Canvas/Profile/Name"), "Sam");
  std::vector<std::string> wizardEvents;
  for (const std::string& e : ProgressionTexts())
    if (e != "Main Menu") wizardEvents.push_back(e);
  EXPECT_EQ(wizardEvents,
            (std::vector<std::string>{"Name Selection Opened ", "AvaTar Selection Opened ",
                                      "Country Selection Opened ", "Difficulty Selection Opened ",
                                      "MainMenu Opened "}));
}

TEST_F(ProfileTest, EmptyNameTurnsItsHintRedKeepsTheOldNameAndStillMovesOn) {
  Open("MainMenu");
  Tap(kWizard + "/FirstPage/Card/Next");
  Type(kAvatarCard + "/NameInput", "");
  Tap(kAvatarCard + "/Next");
  EXPECT_TRUE(IsRed(kAvatarCard + "/NameHint"));
  // No name was stored before, so keeping the old one means that the key is still missing, not
  // that an empty string was saved.
  EXPECT_FALSE(bs::PlayerPrefs::HasKey("PlayerName"));
  // The country page is still hidden here. Its name text is already filled in when Next is
  // pressed, and it can be read while the page is off.
  EXPECT_EQ(TextOf(kWizard + "/CountryPage/Card/Name"), "");
  // The two waits bracket the pause: still hidden after 2.1 seconds, shown by 2.3.
  Run(2.1);
  EXPECT_FALSE(Shown(kWizard + "/CountryPage"));
  Run(0.2);
  EXPECT_TRUE(Shown(kWizard + "/CountryPage"));
}

TEST_F(ProfileTest, OnlyAWholeNumberAboveZeroIsStoredAsTheAge) {
  struct Case {
    const char* typed;
    // The valid age comes last, so its check also proves that a hint turned red by the earlier
    // cases goes back to white.
    bool stored;
  } cases[] = {{"0", false}, {"-3", false}, {"abc", false}, {"", false}, {"12", true}};
  Open("MainMenu");
  game::ProfileSelection* w = Wizard();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.typed);
    // Removing the key before each press makes HasKey answer for this case alone.
    bs::PlayerPrefs::DeleteKey("PlayerAge");
    // Letters cannot be typed into the age box, so they are set as a paste would.
    Get<bs::InputField>(kAvatarCard + "/AgeInput")->text = k.typed;
    // Calling the handler directly lets one wizard take all the cases in turn, without walking
    // back to the page.
    w->OnNextButtonPressed();
    EXPECT_EQ(bs::PlayerPrefs::HasKey("PlayerAge"), k.stored);
    EXPECT_EQ(IsRed(kAvatarCard + "/AgeHint"), !k.stored);
    EXPECT_EQ(IsWhite(kAvatarCard + "/AgeHint"), k.stored);
    if (k.stored) {
      EXPECT_EQ(bs::PlayerPrefs::GetInt("PlayerAge"), 12);
    }
  }
  int age = 0;
  // 99999999999 is above 2147483647, the largest 32-bit int, so it must be refused and not cut
  // down to some other number. Spaces around a number are accepted.
  EXPECT_FALSE(game::ProfileSelection::ParseAge("99999999999", age));
  EXPECT_TRUE(game::ProfileSelection::ParseAge(" 7 ", age));
  EXPECT_EQ(age, 7);
}

TEST_F(ProfileTest, ReEnablingAddsAnotherListenerThatPicksTheSameFace) {
  Open("MainMenu");
  auto* b = Get<bs::Button>(kAvatarCard + "/Avatar2");
  // The count is taken after the wizard's first enabling, so the difference below comes from the
  // one switch off and on.
  size_t before = b->onClick.listenerCount();
  Obj(kWizard)->SetActive(false);
  Obj(kWizard)->SetActive(true);
  EXPECT_EQ(b->onClick.listenerCount(), before + 1);
  Tap(kWizard + "/FirstPage/Card/Next");
  // The extra listener means that the choice is handled more than once per tap. That is harmless
  // only while picking a face sets a value; a handler that toggled or counted would break here.
  Tap(kAvatarCard + "/Avatar2");
  EXPECT_EQ(bs::PlayerPrefs::GetInt("SelectedAvatar"), 2);
  EXPECT_EQ(ShownEntry(kAvatarCard, "Big", 6), 2);
}

}  // namespace
}  // namespace fetest
