// A sound emitter on a GameObject. The playing state is kept by the audio system on the
// engine's unscaled clock in every backend, so headless runs see the same isPlaying as a real
// device: a non-looping clip stops after length / pitch seconds.
//
// Enabling the component (or activating its object) plays the clip when playOnAwake is set;
// disabling it stops the sound. The time scale does not touch sound; AudioListener::pause does.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace bs {

class AudioSource : public Component {
  BS_COMPONENT(AudioSource)

 public:
  AudioSource();
  ~AudioSource() override;

  // Scene fields. Changing them through the setters takes effect at once on a playing sound.
  AudioClipRef clip;
  bool playOnAwake = true;
  bool loop = false;
  bool mute = false;
  float pitch = 1.0f;   // playback rate; also scales how long a clip plays
  float volume = 1.0f;  // 0..1
  // 0 is the most important, 256 the least; when the backend runs out of voices the least
  // important sound goes silent (its playing state carries on).
  int priority = 128;
  // Keeps playing while AudioListener::pause is set (menu clicks on a paused game).
  bool ignoreListenerPause = false;
  // Background music: follows AudioListener::musicVolume instead of soundVolume.
  bool music = false;

  void SetClip(AudioClipRef c);
  void SetLoop(bool v);
  void SetPitch(float p);
  void SetVolume(float v);
  void SetMute(bool m);
  void SetPriority(int p);

  // Starts the clip from the beginning (restarts it when it is playing).
  void Play();
  // Starts the clip after `delay` seconds (unscaled).
  void PlayDelayed(float delay);
  // Stops the clip and every one-shot of this source.
  void Stop();
  void Pause();
  void UnPause();
  // Plays `c` once over whatever the source plays, at volume × `volumeScale`, with the source's
  // pitch. Several one-shots overlap.
  void PlayOneShot(const AudioClipRef& c, float volumeScale = 1.0f);

  // True while the clip or any one-shot of this source sounds (also while paused by
  // AudioListener::pause; false after Pause()).
  bool isPlaying() const;
  // Playback position of the clip, in seconds of the clip.
  float time() const;
  void SetTime(float seconds);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The system's voice of this source's clip; not for game code.
  uint32_t voiceId() const { return voice_; }

 private:
  uint32_t voice_ = 0;
  bool paused_ = false;
};

}  // namespace bs
