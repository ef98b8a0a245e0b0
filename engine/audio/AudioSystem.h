// The audio facility: keeps every voice's playing state on the unscaled clock and mirrors it to
// a backend.
//   Device   OpenAL on the default output; when no device opens it plays silently (same
//            voices and states, no output) and says so once in the log.
//   Null     no output at all; headless runs use it.
//   Capture  OpenAL rendering into memory with no device, so tests can hear what played.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"

namespace bs {

class AudioSource;

enum class AudioBackendKind { Auto, Device, Null, Capture };

class AudioBackend;

class AudioSystem : public EngineSystem {
 public:
  // Auto: Null when the engine runs headless, Device otherwise.
  explicit AudioSystem(AudioBackendKind kind = AudioBackendKind::Auto, int captureRate = 44100);
  ~AudioSystem() override;

  static AudioSystem& Get();

  // What the backend turned out to be (Device falls back to Null when no output opens).
  AudioBackendKind backend() const { return kind_; }
  bool silent() const { return kind_ == AudioBackendKind::Null; }

  // Capture backend: everything rendered so far, interleaved stereo floats at captureRate().
  const std::vector<float>& captured() const;
  int captureRate() const { return captureRate_; }
  void ClearCapture();

  // The most recent sound starts (oldest first, at most kHistory), so tests can tell what
  // played even on the silent backend.
  struct PlayRecord {
    AudioClipRef clip;
    Handle<AudioSource> source;
    bool oneShot = false;
    float pitch = 1;
    float volume = 1;  // the source's volume times the one-shot scale
    int frame = 0;
    float gain = 1;  // what reached the output: volume, mute and the source's group slider
  };
  static constexpr size_t kHistory = 256;
  const std::deque<PlayRecord>& history() const { return history_; }
  // How many recorded starts used `clip`.
  int PlayCount(const AudioClipRef& clip) const;
  void ClearHistory() { history_.clear(); }

  // Voices currently sounding (playing and not paused), for tests and the debug overlay.
  int activeVoiceCount() const;

  void Animate(float dt, float unscaledDt) override;
  void OnSceneUnloading() override;

  // Used by AudioSource.
  struct VoiceParams {
    AudioClipRef clip;
    bool loop = false;
    float pitch = 1;
    float volume = 1;
    bool mute = false;
    int priority = 128;
    bool ignorePause = false;
    bool music = false;
  };
  uint32_t StartVoice(Handle<AudioSource> owner, const VoiceParams& p, bool oneShot,
                      float delay = 0, float startTime = 0, float volumeScale = 1);
  void StopVoice(uint32_t id);
  void StopOwner(const AudioSource* owner);  // every voice of a source
  void SetVoiceParams(uint32_t id, const VoiceParams& p);
  void SetVoicePaused(uint32_t id, bool paused);
  void SetOwnerPaused(const AudioSource* owner, bool paused);
  bool VoicePlaying(uint32_t id) const;
  bool OwnerPlaying(const AudioSource* owner) const;
  float VoiceTime(uint32_t id) const;
  void SetVoiceTime(uint32_t id, float t);

 private:
  struct Voice;
  Voice* Find(uint32_t id);
  const Voice* Find(uint32_t id) const;
  void Release(Voice& v);
  void AssignBackendSlots();

  AudioBackendKind kind_;
  int captureRate_;
  std::unique_ptr<AudioBackend> backend_;
  std::vector<std::unique_ptr<Voice>> voices_;
  uint32_t nextId_ = 1;
  std::deque<PlayRecord> history_;
};

}  // namespace bs
