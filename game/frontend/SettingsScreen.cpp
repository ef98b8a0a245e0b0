/*
 * Carries stored settings to the controls and changes on the controls back to storage. Refresh is
 * the path from storage to screen: the switch handlers store first and then call it, while the
 * slider handlers only store. Enabled screens also sit in a static list, which Shown searches.
 */
#include "game/frontend/SettingsScreen.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/data/Registry.h"
#include "engine/render/Quality.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/HandedLayout.h"
#include "game/core/PrefKeys.h"
#include "game/core/Settings.h"
#include "game/core/VoicePlayer.h"
#include "game/frontend/ScreenHelpers.h"

namespace game {

namespace {
// Rounds to the nearest whole number, so 49.6 becomes 50 where a plain cast would give 49.
int Rounded(float v) {
  return static_cast<int>(std::lround(v));
}
}  // namespace

namespace {
// Holds plain pointers without owning them, so a screen must leave the list before it is
// destroyed.
std::vector<SettingsScreen*>& EnabledScreens() {
  static std::vector<SettingsScreen*> list;
  return list;
}
}  // namespace

// With several screens up, the one that entered the list first is returned.
SettingsScreen* SettingsScreen::Shown() {
  for (SettingsScreen* s : EnabledScreens())
    if (s->isActiveAndEnabled()) return s;
  return nullptr;
}

SettingsScreen::~SettingsScreen() {
  // Leaves the list even if OnDisable never ran, so Shown can't reach a destroyed screen. A second
  // removal finds nothing and changes nothing.
  SettingsScreen::OnDisable();
}

void SettingsScreen::OnEnable() {
  auto& l = EnabledScreens();
  if (std::find(l.begin(), l.end(), this) == l.end()) l.push_back(this);
  Refresh();
}

void SettingsScreen::OnDisable() {
  auto& l = EnabledScreens();
  l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

void SettingsScreen::Refresh() {
  // The sliders are set without notifying, so showing a stored volume doesn't come back through
  // SetMusicVolume or SetSoundVolume as a new change.
  if (bs::Slider* s = musicSlider.Get())
    s->SetValueWithoutNotify(static_cast<float>(settings::MusicVolume()));
  if (bs::Slider* s = soundSlider.Get())
    s->SetValueWithoutNotify(static_cast<float>(settings::SoundVolume()));
  SetText(voiceText, settings::VoiceOn() ? "ON" : "OFF");
  SetText(qualityText, bs::RenderQuality::ChoiceName(bs::RenderQuality::Choice()));
  SetText(adsText, PrefKeys::AdsOff.Get() == 1 ? "OFF" : "ON");
  SetText(handText, settings::LeftHanded() ? "LEFT" : "RIGHT");
}

void SettingsScreen::SetMusicVolume(float percent) {
  settings::SetMusicVolume(Rounded(percent));
}

void SettingsScreen::SetSoundVolume(float percent) {
  settings::SetSoundVolume(Rounded(percent));
}

void SettingsScreen::ToggleVoice() {
  settings::SetVoiceOn(!settings::VoiceOn());
  Refresh();
  // Switched on, the voice says so, which is also how a child hears that it works.
  VoicePlayer::Say("The voice is on.");
}

void SettingsScreen::NextQuality() {
  bs::RenderQuality::SetChoice(bs::RenderQuality::NextChoice(bs::RenderQuality::Choice()));
  Refresh();
}

void SettingsScreen::ToggleAds() {
  // The stored flag means off, so 1 reads as "OFF" on the screen; a value other than 1 counts as
  // on and turns into 1 here.
  PrefKeys::AdsOff.Set(PrefKeys::AdsOff.Get() == 1 ? 0 : 1);
  Refresh();
}

void SettingsScreen::ToggleHand() {
  settings::SetLeftHanded(!settings::LeftHanded());
  HandedLayout::ApplyToScene(settings::LeftHanded());
  Refresh();
}

BS_REGISTER_COMPONENT(SettingsScreen) {
  using C = SettingsScreen;
  r.Base<bs::Behaviour>();
  r.Field("musicSlider", &C::musicSlider)
      .Field("soundSlider", &C::soundSlider)
      .Field("voiceText", &C::voiceText)
      .Field("qualityText", &C::qualityText)
      .Field("adsText", &C::adsText)
      .Field("handText", &C::handText);
  r.Op("SetMusicVolume", &C::SetMusicVolume)
      .Op("SetSoundVolume", &C::SetSoundVolume)
      .Op("ToggleVoice", &C::ToggleVoice)
      .Op("NextQuality", &C::NextQuality)
      .Op("ToggleAds", &C::ToggleAds)
      .Op("ToggleHand", &C::ToggleHand)
      .Op("Refresh", &C::Refresh);
}

}  // namespace game
