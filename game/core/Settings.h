// The players' settings as the game uses them: read from the preference store, applied to the
// sound, and written back by the settings screen.
#pragma once

#include <string>

namespace game {

namespace settings {

// Volumes are kept as whole percentages. The picture quality is the renderer's own setting
// (bs::RenderQuality); the settings screen shows and steps it through there.

int MusicVolume();
int SoundVolume();
bool VoiceOn();
bool LeftHanded();

// Each setter clamps its value, stores it and applies it at once.
void SetMusicVolume(int percent);
void SetSoundVolume(int percent);
void SetVoiceOn(bool on);
void SetLeftHanded(bool left);

// Puts the stored volumes on the audio listener; every scene start calls it.
void Apply();

// The line a win ends with, greeting the child by the profile's name.
std::string WellDoneLine();

}  // namespace settings

}  // namespace game
