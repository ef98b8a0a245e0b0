// Private to the audio module: what the audio system asks of an output. Slots are hardware
// voices; a voice without a slot keeps its playing state but makes no sound.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace bs {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // -1 when every slot is taken (or the backend has none).
  virtual int Acquire() { return -1; }
  virtual void Release(int slot) {}
  virtual void Start(int slot, const AudioClip& clip, bool loop, float pitch, float gain,
                     float offsetSeconds) {}
  virtual void Stop(int slot) {}
  virtual void Set(int slot, bool loop, float pitch, float gain) {}
  virtual void SetPaused(int slot, bool paused) {}
  virtual void SetMasterGain(float gain) {}
  // Produces `seconds` of output (the capture backend renders them into memory).
  virtual void Render(float seconds) {}
  virtual const std::vector<float>* Captured() const { return nullptr; }
  virtual void ClearCapture() {}
};

// OpenAL on the default output device; null when no device opens.
std::unique_ptr<AudioBackend> MakeDeviceBackend(std::string* error);
// OpenAL rendering interleaved stereo floats into memory; null without ALC_SOFT_loopback.
std::unique_ptr<AudioBackend> MakeCaptureBackend(int rate, std::string* error);

}  // namespace bs
