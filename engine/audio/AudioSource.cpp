/*
 * Turns calls on a source into voices of the AudioSystem. The source remembers just one voice id,
 * that of its clip; one-shots are started without keeping theirs and are reached through the
 * owner. Setters write the field first and then push a full parameter snapshot to the clip's
 * voice. Starting needs an active, enabled component, while stopping and changing parameters
 * quietly do nothing when no audio system is found.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/data/Registry.h"
#include "engine/log/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace bs {

namespace {
// The clip is passed separately so that a one-shot can use the source's settings with a clip of
// its own.
AudioSystem::VoiceParams ParamsOf(const AudioSource& s, const AudioClipRef& clip) {
  AudioSystem::VoiceParams p;
  p.clip = clip;
  p.loop = s.loop;
  p.pitch = s.pitch;
  p.volume = s.volume;
  p.mute = s.mute;
  p.priority = s.priority;
  p.ignorePause = s.ignoreListenerPause;
  p.music = s.music;
  return p;
}
// Null without an engine, so each caller checks the result before using it.
AudioSystem* System() {
  return Engine::Exists() ? Engine::Get().FindSystem<AudioSystem>() : nullptr;
}
}  // namespace

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;  // voices notice the dead handle and stop

// Setting the same clip again leaves the sound running. A different one stops the clip's voice but
// not the one-shots, and does not start by itself: call Play() afterwards.
void AudioSource::SetClip(AudioClipRef c) {
  if (c == clip) return;
  if (voice_) {
    if (auto* sys = System()) sys->StopVoice(voice_);
    voice_ = 0;
  }
  clip = std::move(c);
}

// With voice_ at 0 or its voice finished, the system finds no match and only the field changes.
// One-shots pick the other settings up in the next Animate.
void AudioSource::SetLoop(bool v) {
  loop = v;
  if (auto* sys = System()) sys->SetVoiceParams(voice_, ParamsOf(*this, clip));
}
void AudioSource::SetPitch(float p) {
  pitch = p;
  if (auto* sys = System()) sys->SetVoiceParams(voice_, ParamsOf(*this, clip));
}
void AudioSource::SetVolume(float v) {
  volume = v;
  if (auto* sys = System()) sys->SetVoiceParams(voice_, ParamsOf(*this, clip));
}
void AudioSource::SetMute(bool m) {
  mute = m;
  if (auto* sys = System()) sys->SetVoiceParams(voice_, ParamsOf(*this, clip));
}
void AudioSource::SetPriority(int p) {
  // Held to 0..256: -5 becomes 0 and 300 becomes 256.
  priority = p < 0 ? 0 : (p > 256 ? 256 : p);
  if (auto* sys = System()) sys->SetVoiceParams(voice_, ParamsOf(*this, clip));
}

void AudioSource::Play() {
  PlayDelayed(0);
}

void AudioSource::PlayDelayed(float delay) {
  if (!isActiveAndEnabled()) {
    Log::Warning("Audio: cannot play the disabled audio source on \"" + gameObject()->path() +
                 "\"");
    return;
  }
  AudioSystem& sys = AudioSystem::Get();
  // The old voice goes first, or both would sound together. This also happens when the clip is
  // null, so Play() then just stops the sound.
  if (voice_) sys.StopVoice(voice_);
  voice_ = 0;
  paused_ = false;
  if (!clip) return;
  voice_ = sys.StartVoice(Handle<AudioSource>(this), ParamsOf(*this, clip), false, delay);
}

void AudioSource::Stop() {
  paused_ = false;
  voice_ = 0;
  // Matches voices by owner rather than by voice_, which is how one-shots are stopped too.
  if (auto* sys = System()) sys->StopOwner(this);
}

void AudioSource::Pause() {
  paused_ = true;
  if (auto* sys = System()) sys->SetOwnerPaused(this, true);
}

void AudioSource::UnPause() {
  paused_ = false;
  if (auto* sys = System()) sys->SetOwnerPaused(this, false);
}

void AudioSource::PlayOneShot(const AudioClipRef& c, float volumeScale) {
  if (!c) return;
  if (!isActiveAndEnabled()) {
    Log::Warning("Audio: cannot play the disabled audio source on \"" + gameObject()->path() +
                 "\"");
    return;
  }
  // The returned id is dropped, so time() and SetTime() do not act on one-shots.
  AudioSystem::Get().StartVoice(Handle<AudioSource>(this), ParamsOf(*this, c), true, 0, 0,
                                volumeScale);
}

bool AudioSource::isPlaying() const {
  auto* sys = System();
  return sys && sys->OwnerPlaying(this);
}

float AudioSource::time() const {
  auto* sys = System();
  return sys ? sys->VoiceTime(voice_) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
  if (auto* sys = System()) sys->SetVoiceTime(voice_, seconds);
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::OnDestroy() {
  Stop();
}

// Fields bind the members, not the setters; a volume written this way reaches a playing voice in
// the next Animate.
BS_REGISTER_COMPONENT(AudioSource) {
  r.Field("clip", &AudioSource::clip);
  r.Field("playOnAwake", &AudioSource::playOnAwake);
  r.Field("loop", &AudioSource::loop);
  r.Field("mute", &AudioSource::mute);
  r.Field("pitch", &AudioSource::pitch);
  r.Field("volume", &AudioSource::volume);
  r.Field("priority", &AudioSource::priority);
  r.Field("ignoreListenerPause", &AudioSource::ignoreListenerPause);
  r.Field("music", &AudioSource::music);
  r.Op("Play", &AudioSource::Play);
  r.Op("PlayDelayed", &AudioSource::PlayDelayed);
  r.Op("Stop", &AudioSource::Stop);
  r.Op("Pause", &AudioSource::Pause);
  r.Op("UnPause", &AudioSource::UnPause);
  r.Op("SetMute", &AudioSource::SetMute);
  r.Op("SetVolume", &AudioSource::SetVolume);
  r.Op("SetPitch", &AudioSource::SetPitch);
}

// No fields to register: the listener's state is static and belongs to no single component.
BS_REGISTER_COMPONENT(AudioListener) {}

}  // namespace bs
