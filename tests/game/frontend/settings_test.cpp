// The settings screen on the shipped main menu: every setting kept across a restart of the
// game and put to work when a scene starts; the sound sliders reach what plays.
#include "game/frontend/SettingsScreen.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/store/DataDir.h"
#include "engine/ui/Slider.h"
#include "tests/game/frontend/FrontendTest.h"

namespace fetest {
namespace {

// Changes settings through the real screen and checks them at three places: the label on the card,
// the number in PlayerPrefs and the live volume in AudioListener. Restart is the key step: it
// shuts the game down, wipes the state held in statics and starts a new engine on the same data
// folder, so that what is seen afterwards must have come from storage. Other tests plant stored
// values before opening the menu, or look at the audio history to see which gain a sound was
// played with.
constexpr const char* kPanel = "Canvas/GameSettings";
constexpr const char* kCard = "Canvas/GameSettings/Card";

class SettingsTest : public FrontendTest {
 protected:
  void SetUp() override {
    FrontendTest::SetUp();
    bs::PlayerPrefs::SetInt("FirstProfile", 1);
    // The volumes are static and outlive an engine, so they are put back to full both before and
    // after a test; otherwise a value set here would carry over into the next one.
    bs::AudioListener::musicVolume = 1;
    bs::AudioListener::soundVolume = 1;
  }
  void TearDown() override {
    FrontendTest::TearDown();
    bs::AudioListener::musicVolume = 1;
    bs::AudioListener::soundVolume = 1;
  }
  std::string Card(const std::string& rest) { return std::string(kCard) + "/" + rest; }
  bs::Slider* SliderAt(const std::string& name) { return Get<bs::Slider>(Card(name)); }
  // The game closes (the window's close saves as the exit button does) and starts again on
  // the same data folder, reading everything back from storage.
  void Restart() {
    // The order matters: Quit saves while the engine still exists, then the engine goes, then the
    // statics are reset. With the volumes back at 1, the 0.30 and 0.55 expected later can only
    // come from the stored settings.
    engine->Quit();
    engine.reset();
    bs::AudioListener::musicVolume = 1;
    bs::AudioListener::soundVolume = 1;
    GameManager::ResetForTests();
    SaveData::Instance.reset();
    bs::DataDir::Set(data.path());
    engine = std::make_unique<bs::Engine>(Options());
    InstallBuildList();
    Open("MainMenu");
  }
};

TEST_F(SettingsTest, EverySettingSurvivesARestart) {
  Open("MainMenu");
  Tap("Canvas/SettingsButton");
  ASSERT_TRUE(Shown(kPanel));
  EXPECT_EQ(TextOf(Card("VoiceSwitch/Value")), "ON");
  EXPECT_EQ(TextOf(Card("QualitySwitch/Value")), "Auto");
  EXPECT_EQ(TextOf(Card("AdsSwitch/Value")), "ON");
  EXPECT_EQ(TextOf(Card("HandSwitch/Value")), "RIGHT");

  // The sliders run on a scale of 100 and the listener on 0 to 1, so 30 becomes 0.30 and 55
  // becomes 0.55.
  SliderAt("MusicSlider")->SetValue(30);
  SliderAt("SoundSlider")->SetValue(55);
  Tap(Card("VoiceSwitch"));
  Tap(Card("QualitySwitch"));
  Tap(Card("AdsSwitch"));
  Tap(Card("HandSwitch"));
  EXPECT_FLOAT_EQ(bs::AudioListener::musicVolume, 0.30f);
  EXPECT_FLOAT_EQ(bs::AudioListener::soundVolume, 0.55f);

  Restart();
  // The scene start put the stored volumes on the sound before anyone opened the screen.
  EXPECT_FLOAT_EQ(bs::AudioListener::musicVolume, 0.30f);
  EXPECT_FLOAT_EQ(bs::AudioListener::soundVolume, 0.55f);
  // The fallback of -1 tells a missing key from a stored 0, which is the valid value for the voice
  // being off.
  EXPECT_EQ(bs::PlayerPrefs::GetInt("bs.musicVolume", -1), 30);
  EXPECT_EQ(bs::PlayerPrefs::GetInt("bs.soundVolume", -1), 55);
  EXPECT_EQ(bs::PlayerPrefs::GetInt("bs.voice", -1), 0);
  EXPECT_EQ(bs::PlayerPrefs::GetInt("bs.quality", -1), 1);
  // This key is the reverse of its switch: 1 is stored when the switch reads OFF.
  EXPECT_EQ(bs::PlayerPrefs::GetInt("AdsOff", -1), 1);
  EXPECT_EQ(bs::PlayerPrefs::GetInt("bs.leftHanded", -1), 1);

  Tap("Canvas/SettingsButton");
  EXPECT_FLOAT_EQ(SliderAt("MusicSlider")->value, 30);
  EXPECT_FLOAT_EQ(SliderAt("SoundSlider")->value, 55);
  EXPECT_EQ(TextOf(Card("VoiceSwitch/Value")), "OFF");
  EXPECT_EQ(TextOf(Card("QualitySwitch/Value")), "High");
  EXPECT_EQ(TextOf(Card("AdsSwitch/Value")), "OFF");
  EXPECT_EQ(TextOf(Card("HandSwitch/Value")), "LEFT");
}

TEST_F(SettingsTest, TheScreenThatIsUpIsKnownWhileItIsUpAndOnlyThen) {
  Open("MainMenu");
  EXPECT_EQ(SettingsScreen::Shown(), nullptr);
  Tap("Canvas/SettingsButton");
  ASSERT_TRUE(Shown(kPanel));
  // Kept to compare with later: the same object must be reported when the screen is opened a
  // second time.
  auto* screen = Get<SettingsScreen>(kPanel);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(SettingsScreen::Shown(), screen);
  Tap(Card("Close"));
  ASSERT_FALSE(Shown(kPanel));
  EXPECT_EQ(SettingsScreen::Shown(), nullptr);
  // Up when its scene goes: nothing of it is left behind.
  Tap("Canvas/SettingsButton");
  ASSERT_EQ(SettingsScreen::Shown(), screen);
  // The screen is still open when its scene is replaced, so leaving the scene has to clear the
  // pointer as Close does. From here on `screen` must not be used.
  Open("LevelSelection");
  EXPECT_EQ(SettingsScreen::Shown(), nullptr);
}

TEST_F(SettingsTest, QualityStepsThroughAutoHighLowAndBack) {
  Open("MainMenu");
  Tap("Canvas/SettingsButton");
  // Each tap moves one step on, and the third wraps round from Low to Auto, stored as 0.
  const std::vector<std::pair<int, std::string>> steps{{1, "High"}, {2, "Low"}, {0, "Auto"}};
  for (const auto& [stored, shown] : steps) {
    Tap(Card("QualitySwitch"));
    EXPECT_EQ(bs::PlayerPrefs::GetInt("bs.quality", -1), stored);
    EXPECT_EQ(TextOf(Card("QualitySwitch/Value")), shown);
  }
}

TEST_F(SettingsTest, StoredValuesOutsideTheirRangeReadAsSafeOnes) {
  // The volumes are held to the ends of their range: 250 reads as 1.0 and -40 as 0.0. The unknown
  // quality 9 is not moved to the nearest step but falls back to Auto.
  bs::PlayerPrefs::SetInt("bs.musicVolume", 250);
  bs::PlayerPrefs::SetInt("bs.soundVolume", -40);
  bs::PlayerPrefs::SetInt("bs.quality", 9);
  Open("MainMenu");
  EXPECT_FLOAT_EQ(bs::AudioListener::musicVolume, 1.0f);
  EXPECT_FLOAT_EQ(bs::AudioListener::soundVolume, 0.0f);
  Tap("Canvas/SettingsButton");
  EXPECT_EQ(TextOf(Card("QualitySwitch/Value")), "Auto");
}

TEST_F(SettingsTest, MusicSliderTurnsDownTheMusicAndNotTheClicks) {
  Open("MainMenu");
  Tap("Canvas/SettingsButton");
  SliderAt("MusicSlider")->SetValue(0);
  auto& audio = bs::AudioSystem::Get();
  // Cleared after the slider has moved and before the two sounds start, so earlier clicks cannot
  // be mistaken for the ones under test.
  audio.ClearHistory();
  Get<bs::AudioSource>("Sounds/Music")->Play();
  Tap(Card("HandSwitch"));  // the click sound
  ASSERT_GE(audio.history().size(), 2u);
  // Without these flags the loop would pass even if one of the two sounds had never been played.
  bool heardMusic = false, heardClick = false;
  for (const auto& r : audio.history()) {
    if (r.source.Get() == Get<bs::AudioSource>("Sounds/Music")) {
      heardMusic = true;
      // Music at volume 0 is still played and recorded, with a gain of exactly 0; it is not left
      // out of the history.
      EXPECT_EQ(r.gain, 0.0f);
    }
    if (r.source.Get() == Get<bs::AudioSource>("Sounds/Click")) {
      heardClick = true;
      EXPECT_GT(r.gain, 0.0f);
    }
  }
  EXPECT_TRUE(heardMusic);
  EXPECT_TRUE(heardClick);
}

}  // namespace
}  // namespace fetest
