#include "game/core/Settings.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "game/core/PrefKeys.h"
#include "game/core/VoicePlayer.h"

namespace game::settings {

namespace {
int Percent(int v) {
  return std::clamp(v, 0, 100);
}
}  // namespace

int MusicVolume() {
  return Percent(PrefKeys::MusicVolume.Get());
}
int SoundVolume() {
  return Percent(PrefKeys::SoundVolume.Get());
}
bool VoiceOn() {
  return PrefKeys::VoiceOn.Get() != 0;
}
bool LeftHanded() {
  return PrefKeys::LeftHanded.Get() != 0;
}

void SetMusicVolume(int percent) {
  PrefKeys::MusicVolume.Set(Percent(percent));
  Apply();
}
void SetSoundVolume(int percent) {
  PrefKeys::SoundVolume.Set(Percent(percent));
  Apply();
}
void SetVoiceOn(bool on) {
  PrefKeys::VoiceOn.Set(on ? 1 : 0);
  // Switching the voice off also stops the line being said.
  if (!on) VoicePlayer::Hush();
}
void SetLeftHanded(bool left) {
  PrefKeys::LeftHanded.Set(left ? 1 : 0);
}

void Apply() {
  bs::AudioListener::musicVolume = static_cast<float>(MusicVolume()) / 100.0f;
  bs::AudioListener::soundVolume = static_cast<float>(SoundVolume()) / 100.0f;
}

std::string WellDoneLine() {
  std::string name = PrefKeys::PlayerName.Get();
  // The wizard's default name is no one's: the line then greets nobody in particular.
  if (name.empty() || name == PrefKeys::PlayerName.defaultValue) return "Well done!";
  return "Well done, " + name + "!";
}

}  // namespace game::settings
