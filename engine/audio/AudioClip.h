// Sound data shared by sources: decoded 16-bit PCM kept in memory. Clips come from WAV or OGG
// files under content/ or are synthesised at load time, so the game ships sound without
// recorded assets.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/FieldCodec.h"

namespace bs {

class AudioClip {
 public:
  std::string name;
  int sampleRate = 44100;
  int channels = 1;              // 1 or 2, interleaved in `samples`
  std::vector<int16_t> samples;  // frames * channels

  int frames() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
  // Seconds at pitch 1.
  float length() const {
    return sampleRate > 0 ? static_cast<float>(frames()) / static_cast<float>(sampleRate) : 0.0f;
  }

  // Resolves a clip reference as scene files write it and caches it for the process:
  //   "synth:NAME"  a synthesised clip, NAME one of SynthNames()
  //   "sounds/x.wav", "sounds/x.ogg"  a file relative to the content folder
  // Null, with an error in the log, when the reference cannot be read. Paths that try to leave
  // the content folder are refused.
  static std::shared_ptr<AudioClip> Load(const std::string& ref);
  // The names "synth:" accepts: "engine_hum", "hydraulic_whine", "thud", "chime", "win_jingle",
  // "lose_jingle", "countdown_beep", "music_loop".
  static const std::vector<std::string>& SynthNames();
  // Decodes WAV (PCM 8/16/24/32-bit, float 32) or OGG bytes; null when they are not one.
  static std::shared_ptr<AudioClip> Decode(const std::vector<uint8_t>& bytes,
                                           const std::string& name);
  // A clip from float samples in [-1, 1] (frames * channels, interleaved).
  static std::shared_ptr<AudioClip> FromFloats(const std::string& name,
                                               const std::vector<float>& samples, int sampleRate,
                                               int channels = 1);
  // A pure sine tone (tests and placeholder sounds).
  static std::shared_ptr<AudioClip> Tone(float hz, float seconds, float amplitude = 0.5f,
                                         int sampleRate = 44100);

  // The reference this clip was loaded from ("" for clips made in code).
  std::string ref;

  // Backend data (the OpenAL buffer per backend instance); not for game code.
  mutable uint32_t backendBuffer = 0;
  mutable uint64_t backendOwner = 0;
};

using AudioClipRef = std::shared_ptr<AudioClip>;

// Clip fields in scene files: a reference string as AudioClip::Load takes it, or null.
template <>
struct FieldCodec<std::shared_ptr<AudioClip>> {
  static void Read(JsonView v, std::shared_ptr<AudioClip>& out, LoadContext& ctx);
  static void Remap(std::shared_ptr<AudioClip>&, CloneContext&) {}
};

}  // namespace bs
