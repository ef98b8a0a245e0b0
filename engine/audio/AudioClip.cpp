/*
 * Turns a clip reference into 16-bit interleaved samples, mono or stereo. AudioClip::Load looks in
 * a cache first; on a miss, a "synth:" name runs a generator from kSynths, and anything else is
 * read as a content file and passed to the WAV decoder, then to the OGG decoder when that is built
 * in. Generators work in floats at 44100 Hz and go through FromFloats, which converts with ToPcm.
 * Decoders return null for data they do not accept, and only successful loads enter the cache.
 * Scene fields reach the same path through the FieldCodec at the end.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "engine/data/Registry.h"
#include "engine/data/SceneFile.h"
#include "engine/log/Log.h"

#ifdef BS_HAVE_VORBIS
#include <vorbis/vorbisfile.h>
#endif

namespace bs {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kSynthRate = 44100;

int16_t ToPcm(float v) {
  v = std::clamp(v, -1.0f, 1.0f);
  return static_cast<int16_t>(std::lround(v * 32767.0f));
}

// --- WAV ------------------------------------------------------------------------------------

uint32_t U32(const uint8_t* p) {
  // Builds the value byte by byte, lowest first, so the result does not depend on the host's byte
  // order or on alignment.
  return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
}
uint16_t U16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

std::shared_ptr<AudioClip> DecodeWav(const std::vector<uint8_t>& b, const std::string& name) {
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 ||
      std::memcmp(b.data() + 8, "WAVE", 4) != 0)
    return nullptr;
  int format = 0, channels = 0, rate = 0, bits = 0;
  const uint8_t* data = nullptr;
  size_t dataSize = 0;
  size_t pos = 12;
  // The walk only notes where the format and data are; converting waits until it ends, so the
  // chunks may come in either order and unknown ones are skipped.
  while (pos + 8 <= b.size()) {
    const uint8_t* chunk = b.data() + pos;
    size_t size = U32(chunk + 4);
    size_t body = pos + 8;
    if (size > b.size() - body) size = b.size() - body;  // tolerate a truncated last chunk
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
      format = U16(b.data() + body);
      channels = U16(b.data() + body + 2);
      rate = static_cast<int>(U32(b.data() + body + 4));
      bits = U16(b.data() + body + 14);
      // In the extensible form the real format code is the first two bytes of the sub-format
      // field, 24 bytes into the chunk, hence the size check.
      if (format == 0xFFFE && size >= 26) format = U16(b.data() + body + 24);  // extensible
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      data = b.data() + body;
      dataSize = size;
    }
    // RIFF chunks are padded to an even length that the size field leaves out: a size of 5 moves
    // on by 6.
    pos = body + size + (size & 1);
  }
  if (!data || channels < 1 || rate <= 0 || rate > 384000) return nullptr;
  // Format 1 is integer PCM and 3 is floating point; any other encoding is turned down here.
  bool pcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
  bool flt = format == 3 && bits == 32;
  if (!pcm && !flt) return nullptr;
  int bytes = bits / 8;
  // Whole frames only: 10 bytes of 16-bit stereo make 2 frames and the last 2 bytes are dropped.
  // Data shorter than one frame gives a clip with no samples, not null.
  size_t frames = dataSize / (static_cast<size_t>(bytes) * channels);
  int outChannels = std::min(channels, 2);
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->sampleRate = rate;
  clip->channels = outChannels;
  clip->samples.resize(frames * outChannels);
  for (size_t f = 0; f < frames; ++f) {
    for (int c = 0; c < outChannels; ++c) {
      // Steps by the source's channel count while only the first two channels are copied; further
      // channels are left out, not mixed in.
      const uint8_t* s = data + (f * channels + c) * bytes;
      if (pcm && bits == 16) {  // the native format: copied bit for bit
        clip->samples[f * outChannels + c] = static_cast<int16_t>(U16(s));
        continue;
      }
      float v = 0;
      if (flt) {
        uint32_t u = U32(s);
        std::memcpy(&v, &u, 4);
      } else if (bits == 8) {
        // 8-bit WAV samples are unsigned with silence at 128, so 0 becomes -1 and 255 about 0.99.
        v = (static_cast<int>(s[0]) - 128) / 128.0f;
      } else if (bits == 24) {
        // The three bytes go into the top of the 32-bit value so that the sample's sign bit
        // becomes the integer's; bytes 00 00 40 give 0.5.
        int32_t x = (s[0] << 8) | (s[1] << 16) | (s[2] << 24);
        v = static_cast<float>(x) / 2147483648.0f;
      } else {
        v = static_cast<float>(static_cast<int32_t>(U32(s))) / 2147483648.0f;
      }
      clip->samples[f * outChannels + c] = ToPcm(v);
    }
  }
  return clip;
}

// --- OGG ------------------------------------------------------------------------------------

#ifdef BS_HAVE_VORBIS
struct MemFile {
  const std::vector<uint8_t>* bytes;
  size_t pos = 0;
};
// Follows fread: it returns the number of items read, and 0 at the end of the data.
size_t MemRead(void* ptr, size_t size, size_t n, void* src) {
  auto* m = static_cast<MemFile*>(src);
  size_t want = size * n;
  size_t left = m->bytes->size() - m->pos;
  size_t got = std::min(want, left);
  std::memcpy(ptr, m->bytes->data() + m->pos, got);
  m->pos += got;
  return size ? got / size : 0;
}
// A target outside the data is refused and the position kept, so pos stays within the size and the
// subtraction in MemRead cannot wrap.
int MemSeek(void* src, ogg_int64_t off, int whence) {
  auto* m = static_cast<MemFile*>(src);
  ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? m->pos : m->bytes->size();
  ogg_int64_t p = base + off;
  if (p < 0 || p > static_cast<ogg_int64_t>(m->bytes->size())) return -1;
  m->pos = static_cast<size_t>(p);
  return 0;
}
long MemTell(void* src) {
  return static_cast<long>(static_cast<MemFile*>(src)->pos);
}

std::shared_ptr<AudioClip> DecodeOgg(const std::vector<uint8_t>& b, const std::string& name) {
  if (b.size() < 4 || std::memcmp(b.data(), "OggS", 4) != 0) return nullptr;
  MemFile mem{&b};
  OggVorbis_File vf;
  // There is no close callback because the bytes belong to the caller; mem has to stay alive until
  // ov_clear.
  ov_callbacks cb{MemRead, MemSeek, nullptr, MemTell};
  if (ov_open_callbacks(&mem, &vf, nullptr, 0, cb) != 0) return nullptr;
  vorbis_info* info = ov_info(&vf, -1);
  if (!info || info->channels < 1) {
    ov_clear(&vf);
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->sampleRate = static_cast<int>(info->rate);
  int channels = info->channels;
  clip->channels = std::min(channels, 2);
  std::vector<int16_t> buf(4096 * channels);
  int section = 0;
  for (;;) {
    // Asks for little-endian, 2-byte, signed samples. The result counts bytes for all channels
    // together, so 4096 bytes of stereo are 1024 frames.
    long n = ov_read(&vf, reinterpret_cast<char*>(buf.data()),
                     static_cast<int>(buf.size() * sizeof(int16_t)), 0, 2, 1, &section);
    // A hole is a gap in the stream, after which decoding can go on. The end or any other error
    // stops the loop, and what was decoded so far is kept.
    if (n == OV_HOLE) continue;
    if (n <= 0) break;
    size_t frames = static_cast<size_t>(n) / (2 * channels);
    for (size_t f = 0; f < frames; ++f)
      for (int c = 0; c < clip->channels; ++c) clip->samples.push_back(buf[f * channels + c]);
  }
  ov_clear(&vf);
  if (clip->samples.empty()) return nullptr;
  return clip;
}
#endif

// --- Synthesis ------------------------------------------------------------------------------
// Every clip is generated from fixed formulas and a fixed-seed noise source, so the sounds are
// the same on every run and in every test.

struct Noise {
  uint32_t state = 0x12345678u;
  float Next() {
    state = state * 1664525u + 1013904223u;
    // Uses the upper 24 bits of the state, giving values from -1 up to just under 1; an upper part
    // of 8388608 gives 0.
    return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
  }
};

// Blends the tail into the head so a looping clip has no click at the seam.
void MakeSeamless(std::vector<float>& s, int fadeFrames) {
  int n = static_cast<int>(s.size());
  fadeFrames = std::min(fadeFrames, n / 2);
  for (int i = 0; i < fadeFrames; ++i) {
    float w = static_cast<float>(i) / fadeFrames;
    // The first output sample is s[n - fadeFrames], the one that used to follow the new last
    // sample, so the wrap is continuous. The result is shorter by the fade: 48510 samples with a
    // fade of 4410 leave 44100.
    s[i] = s[i] * w + s[n - fadeFrames + i] * (1 - w);
  }
  s.resize(n - fadeFrames);
}

float NoteHz(int midi) {
  // Equal temperament from note 69 at 440 Hz: 12 steps up doubles the pitch, so 81 is 880 Hz.
  return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f);
}

// A soft plucked tone: a few harmonics under an attack-decay envelope.
void AddNote(std::vector<float>& out, float startSec, float durSec, float hz, float amp,
             float decay = 3.0f) {
  int start = static_cast<int>(startSec * kSynthRate);
  int len = static_cast<int>(durSec * kSynthRate);
  // The tone's phase and its decay are stepped sample by sample (a turning phasor and a
  // constant factor, in double so nothing drifts over a note) and the upper harmonics come
  // from the first by the multiple-angle identities: the music loop is made while the game
  // starts, and three sines and an exponential a sample were most of that.
  const double step = 2.0 * 3.14159265358979323846 * hz / kSynthRate;
  const double stepC = std::cos(step), stepS = std::sin(step);
  const double fall = std::exp(-static_cast<double>(decay) / kSynthRate);
  double c = 1.0, sn = 0.0, e = 1.0;
  // Notes are added to what the buffer already holds, so they can overlap; a note that runs past
  // the end is cut there.
  for (int i = 0; i < len && start + i < static_cast<int>(out.size()); ++i) {
    float t = static_cast<float>(i) / kSynthRate;
    float env = std::min(1.0f, t / 0.01f) * static_cast<float>(e);
    // Falls to zero over the last 20 ms, since the decay alone would leave a step, heard as a
    // click.
    float release = std::min(1.0f, (durSec - t) / 0.02f);
    // sin 2x = 2 sin x cos x and sin 3x = 3 sin x - 4 sin³ x.
    const double s1 = sn, s2 = 2.0 * sn * c, s3 = sn * (3.0 - 4.0 * sn * sn);
    float v = static_cast<float>(s1 + 0.35 * s2 + 0.15 * s3);
    out[start + i] += amp * env * std::max(0.0f, release) * v;
    // The new cosine waits in nc because the sine update still needs the old one.
    const double nc = c * stepC - sn * stepS;
    sn = sn * stepC + c * stepS;
    c = nc;
    e *= fall;
  }
}

std::vector<float> SynthEngineHum() {
  // Two seconds with whole cycles of every partial, so the loop point falls on a zero phase.
  std::vector<float> s(2 * kSynthRate);
  for (size_t i = 0; i < s.size(); ++i) {
    float t = static_cast<float>(i) / kSynthRate;
    float v = 0;
    for (int h = 1; h <= 6; ++h) v += std::sin(2 * kPi * 55.0f * h * t) / h;
    // Swells between 0.5 and 1 eleven times a second, which is 22 whole cycles over the two
    // seconds; the 55 Hz base makes 110.
    float firing = 0.75f + 0.25f * std::sin(2 * kPi * 11.0f * t);
    s[i] = 0.28f * v * firing;
  }
  return s;
}

std::vector<float> SynthHydraulicWhine() {
  // One second plus the tenth that MakeSeamless folds back into the start.
  std::vector<float> s(kSynthRate + kSynthRate / 10);
  Noise noise;
  float lp = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    float t = static_cast<float>(i) / kSynthRate;
    float vib = 1.0f + 0.01f * std::sin(2 * kPi * 6.0f * t);
    float w = 2 * kPi * 320.0f * vib * t;
    // A one-pole low-pass: each sample moves 8% of the way to the new noise value, which leaves a
    // dull rumble.
    lp += 0.08f * (noise.Next() - lp);
    s[i] = 0.25f * std::sin(w) + 0.12f * std::sin(2 * w) + 0.5f * lp;
  }
  MakeSeamless(s, kSynthRate / 10);
  return s;
}

std::vector<float> SynthThud() {
  std::vector<float> s(static_cast<size_t>(0.35f * kSynthRate));
  Noise noise;
  float phase = 0, lp = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    float t = static_cast<float>(i) / kSynthRate;
    float hz = 40.0f + 40.0f * std::exp(-t * 20.0f);
    // The phase is summed step by step so the wave stays continuous while the pitch falls from 80
    // towards 40 Hz.
    phase += 2 * kPi * hz / kSynthRate;
    lp += 0.2f * (noise.Next() - lp);
    s[i] = (0.8f * std::sin(phase) + 0.6f * lp * std::exp(-t * 40.0f)) * std::exp(-t * 12.0f);
  }
  return s;
}

std::vector<float> SynthChime() {
  std::vector<float> s(static_cast<size_t>(1.2f * kSynthRate));
  const float base = NoteHz(88);  // E6
  // Ratios that are not whole numbers give a bell-like sound; the decay rates of 3, 5 and 7 make
  // the higher partials die away sooner.
  const float partials[] = {1.0f, 2.76f, 5.4f};
  const float amps[] = {0.35f, 0.15f, 0.06f};
  for (size_t i = 0; i < s.size(); ++i) {
    float t = static_cast<float>(i) / kSynthRate;
    float v = 0;
    for (int p = 0; p < 3; ++p)
      v += amps[p] * std::sin(2 * kPi * base * partials[p] * t) * std::exp(-t * (3.0f + 2.0f * p));
    s[i] = v * std::min(1.0f, t / 0.003f);
  }
  return s;
}

std::vector<float> SynthWinJingle() {
  std::vector<float> s(static_cast<size_t>(1.3f * kSynthRate));
  const int notes[] = {72, 76, 79, 84};  // C E G C
  // Each note lasts 0.05 s into the next. The closing pair starts at 0.45 s and ends at 1.25 s,
  // inside the 1.3 s buffer.
  for (int i = 0; i < 3; ++i) AddNote(s, i * 0.15f, 0.2f, NoteHz(notes[i]), 0.3f, 4.0f);
  AddNote(s, 0.45f, 0.8f, NoteHz(notes[3]), 0.35f, 2.5f);
  AddNote(s, 0.45f, 0.8f, NoteHz(notes[1] + 12), 0.15f, 2.5f);
  return s;
}

std::vector<float> SynthLoseJingle() {
  std::vector<float> s(static_cast<size_t>(1.6f * kSynthRate));
  const int notes[] = {67, 66, 65};  // G F# F, then a long E
  for (int i = 0; i < 3; ++i) AddNote(s, i * 0.3f, 0.32f, NoteHz(notes[i]), 0.3f, 2.0f);
  int start = static_cast<int>(0.9f * kSynthRate);
  for (int i = 0; start + i < static_cast<int>(s.size()); ++i) {
    float t = static_cast<float>(i) / kSynthRate;
    float hz = NoteHz(64) * (1.0f + 0.012f * std::sin(2 * kPi * 5.0f * t));
    float env = std::min(1.0f, t / 0.01f) * std::exp(-2.5f * t);
    s[start + i] += 0.3f * env * std::sin(2 * kPi * hz * t);
  }
  return s;
}

std::vector<float> SynthCountdownBeep() {
  std::vector<float> s(static_cast<size_t>(0.15f * kSynthRate));
  for (size_t i = 0; i < s.size(); ++i) {
    float t = static_cast<float>(i) / kSynthRate;
    // The smallest of the three wins: a 5 ms rise, full level, then a 20 ms fall that reaches zero
    // at the clip's 0.15 s end.
    float env = std::min({1.0f, t / 0.005f, (0.15f - t) / 0.02f});
    s[i] = 0.45f * env * std::sin(2 * kPi * 880.0f * t);
  }
  return s;
}

std::vector<float> SynthMusicLoop() {
  // Four bars at 120 beats a minute: a walking bass on the beats and a pentatonic tune in
  // eighth notes. Exactly 8 s, so it repeats without a gap.
  std::vector<float> s(8 * kSynthRate);
  const int bass[] = {48, 48, 55, 55, 53, 53, 55, 55, 48, 48, 55, 55, 53, 55, 48, 48};
  const int tune[] = {72, 74, 76, 79, 76, 74, 72, 74, 76, 76, 79, 81, 79, 76, 74, 72,
                      74, 76, 79, 81, 84, 81, 79, 76, 74, 72, 74, 76, 72, 0,  72, 0};
  // 16 beats of 0.5 s and 32 steps of 0.25 s both fill 8 s. The last bass note ends at 7.95 s, so
  // nothing is cut at the loop point.
  for (int b = 0; b < 16; ++b) AddNote(s, b * 0.5f, 0.45f, NoteHz(bass[b]), 0.22f, 3.0f);
  for (int n = 0; n < 32; ++n)
    if (tune[n]) AddNote(s, n * 0.25f, 0.24f, NoteHz(tune[n]), 0.14f, 5.0f);
  return s;
}

struct SynthDef {
  const char* name;
  std::vector<float> (*make)();
};
// The one list behind both loading by name and SynthNames; a generator added here appears in both.
const SynthDef kSynths[] = {
    {"engine_hum", SynthEngineHum},
    {"hydraulic_whine", SynthHydraulicWhine},
    {"thud", SynthThud},
    {"chime", SynthChime},
    {"win_jingle", SynthWinJingle},
    {"lose_jingle", SynthLoseJingle},
    {"countdown_beep", SynthCountdownBeep},
    {"music_loop", SynthMusicLoop},
};

// Holds shared ownership, so a loaded clip stays in memory even when nothing else uses it.
std::unordered_map<std::string, std::shared_ptr<AudioClip>>& Cache() {
  static std::unordered_map<std::string, std::shared_ptr<AudioClip>> cache;
  return cache;
}

std::shared_ptr<AudioClip> LoadUncached(const std::string& ref) {
  static const std::string kSynth = "synth:";
  if (ref.rfind(kSynth, 0) == 0) {
    // "synth:thud" leaves "thud", which has to match a table name exactly.
    std::string name = ref.substr(kSynth.size());
    for (const SynthDef& d : kSynths)
      if (name == d.name) return AudioClip::FromFloats(name, d.make(), kSynthRate);
    Log::Error("Audio: unknown synthesised clip \"" + name + "\"");
    return nullptr;
  }
  std::string path = ContentPath(ref);
  if (path.empty()) {
    Log::Error("Audio: refused clip path \"" + ref + "\" (it must stay inside the content folder)");
    return nullptr;
  }
  std::string text, why;
  if (!ReadContentFile(path, text, why)) {
    Log::Error("Audio: cannot open clip \"" + ref + "\": " + why);
    return nullptr;
  }
  std::vector<uint8_t> bytes(text.begin(), text.end());
  auto clip = AudioClip::Decode(bytes, ref);
  if (!clip) Log::Error("Audio: \"" + ref + "\" is not a WAV or OGG file this build can read");
  return clip;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& ref) {
  auto& cache = Cache();
  if (auto it = cache.find(ref); it != cache.end()) return it->second;
  auto clip = LoadUncached(ref);
  // Failures are not stored, so asking again tries the load and logs the error again. The key is
  // the reference as written, so two spellings of one file give two clips.
  if (clip) {
    clip->ref = ref;
    cache[ref] = clip;
  }
  return clip;
}

const std::vector<std::string>& AudioClip::SynthNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const SynthDef& d : kSynths) n.push_back(d.name);
    return n;
  }();
  return names;
}

std::shared_ptr<AudioClip> AudioClip::Decode(const std::vector<uint8_t>& bytes,
                                             const std::string& name) {
  // Each decoder checks its own signature first and returns null on a mismatch, so the data
  // decides the format, not the file name.
  if (auto c = DecodeWav(bytes, name)) return c;
#ifdef BS_HAVE_VORBIS
  if (auto c = DecodeOgg(bytes, name)) return c;
#endif
  return nullptr;
}

std::shared_ptr<AudioClip> AudioClip::FromFloats(const std::string& name,
                                                 const std::vector<float>& samples, int sampleRate,
                                                 int channels) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->sampleRate = sampleRate;
  clip->channels = std::clamp(channels, 1, 2);
  clip->samples.resize(samples.size());
  std::transform(samples.begin(), samples.end(), clip->samples.begin(), ToPcm);
  // Drops a last sample without a partner: 5 stereo values keep 4, so the data holds whole frames.
  if (clip->samples.size() % clip->channels) clip->samples.pop_back();
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Tone(float hz, float seconds, float amplitude,
                                           int sampleRate) {
  // A negative length counts as 0 and gives an empty clip; 0.5 s at 44100 Hz is 22050 samples.
  std::vector<float> s(static_cast<size_t>(std::max(0.0f, seconds) * sampleRate));
  for (size_t i = 0; i < s.size(); ++i)
    s[i] = amplitude * std::sin(2 * kPi * hz * static_cast<float>(i) / sampleRate);
  return FromFloats("tone", s, sampleRate);
}

void FieldCodec<std::shared_ptr<AudioClip>>::Read(JsonView v, std::shared_ptr<AudioClip>& out,
                                                  LoadContext& ctx) {
  if (v.IsNull()) {
    out.reset();
    return;
  }
  // A value of the wrong type reports an error and leaves the field as it was, whereas a failed
  // load below sets it to null.
  if (!v.IsString()) {
    ctx.Error("expected an audio clip reference (\"synth:NAME\" or a content path)");
    return;
  }
  out = AudioClip::Load(v.GetString());
  if (!out) ctx.Error("cannot load audio clip \"" + v.GetString() + "\"");
}

}  // namespace bs
