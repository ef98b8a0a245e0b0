// OpenAL output: the default device for play, or a loopback device rendering into memory for
// tests. Both share the source pool and the buffer upload.
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>

#include "engine/audio/AudioBackend.h"

namespace bs {

namespace {

// Upper limit of the pool; the constructor settles for fewer when OpenAL runs out of sources.
constexpr int kMaxSources = 32;
std::atomic<uint64_t> gNextBackendId{1};

// Owns the device, the context and the sources and buffers made in it. A slot is an index into
// sources_ and used_, which grow together. OpenAL calls act on the current context, so methods
// that make them call MakeCurrent first, and two backends can take turns.
class OpenALBackend : public AudioBackend {
 public:
  OpenALBackend(ALCdevice* device, ALCcontext* context, bool loopback, int rate)
      : device_(device), context_(context), loopback_(loopback), rate_(rate) {
    id_ = gNextBackendId++;
    MakeCurrent();
    alDistanceModel(AL_NONE);
    for (int i = 0; i < kMaxSources; ++i) {
      ALuint s = 0;
      alGenSources(1, &s);
      // If the ninth source fails, say, the pool stays at slots 0 to 7.
      if (alGetError() != AL_NO_ERROR) break;
      alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
      alSource3f(s, AL_POSITION, 0, 0, 0);
      sources_.push_back(s);
      used_.push_back(false);
    }
    if (loopback_) {
      render_ = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
          alcGetProcAddress(device_, "alcRenderSamplesSOFT"));
    }
  }

  ~OpenALBackend() override {
    MakeCurrent();
    // OpenAL refuses to delete a buffer that is still attached to a source, so the sources are
    // stopped, detached and deleted before the buffers go.
    for (ALuint s : sources_) {
      alSourceStop(s);
      alSourcei(s, AL_BUFFER, 0);
    }
    if (!sources_.empty()) alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
    if (!buffers_.empty()) alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
    // The context is released before it is destroyed, and destroyed before its device closes.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
  }

  // Takes the lowest free slot. The -1 for a full pool can be handed to the other slot methods,
  // whose Valid check turns it into a no-op.
  int Acquire() override {
    for (size_t i = 0; i < used_.size(); ++i)
      if (!used_[i]) {
        used_[i] = true;
        return static_cast<int>(i);
      }
    return -1;
  }

  void Release(int slot) override {
    if (!Valid(slot)) return;
    MakeCurrent();
    alSourceStop(sources_[slot]);
    alSourcei(sources_[slot], AL_BUFFER, 0);
    used_[slot] = false;
  }

  void Start(int slot, const AudioClip& clip, bool loop, float pitch, float gain,
             float offsetSeconds) override {
    if (!Valid(slot)) return;
    MakeCurrent();
    ALuint buffer = BufferFor(clip);
    ALuint s = sources_[slot];
    // A playing or paused source refuses a new buffer, so the stop comes first.
    alSourceStop(s);
    alSourcei(s, AL_BUFFER, static_cast<ALint>(buffer));
    Set(slot, loop, pitch, gain);
    // The offset applies to the attached buffer and takes effect at the next play, so it is set
    // between the two.
    if (offsetSeconds > 0) alSourcef(s, AL_SEC_OFFSET, offsetSeconds);
    alSourcePlay(s);
  }

  void Stop(int slot) override {
    if (!Valid(slot)) return;
    MakeCurrent();
    alSourceStop(sources_[slot]);
  }

  void Set(int slot, bool loop, float pitch, float gain) override {
    if (!Valid(slot)) return;
    MakeCurrent();
    ALuint s = sources_[slot];
    // OpenAL wants a positive pitch; a stopped-down pitch is heard as silence instead.
    bool still = pitch < 0.001f;
    alSourcei(s, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    // A pitch of 0.0005 leaves the source running at 1.0 with gain 0, so its position still
    // advances; a pitch of 12 is capped at 10.
    alSourcef(s, AL_PITCH, still ? 1.0f : std::min(pitch, 10.0f));
    alSourcef(s, AL_GAIN, still ? 0.0f : std::clamp(gain, 0.0f, 1.0f));
  }

  void SetPaused(int slot, bool paused) override {
    if (!Valid(slot)) return;
    MakeCurrent();
    ALint state = 0;
    alGetSourcei(sources_[slot], AL_SOURCE_STATE, &state);
    // alSourcePlay would restart a playing source from its beginning and set a stopped one going
    // again, so the state is checked before either call.
    if (paused && state == AL_PLAYING) alSourcePause(sources_[slot]);
    if (!paused && state == AL_PAUSED) alSourcePlay(sources_[slot]);
  }

  void SetMasterGain(float gain) override {
    MakeCurrent();
    alListenerf(AL_GAIN, std::clamp(gain, 0.0f, 1.0f));
  }

  void Render(float seconds) override {
    if (!loopback_ || !render_ || seconds <= 0) return;
    MakeCurrent();
    // The part of a frame left over is carried to the next call. At 22050 Hz, steps of 1/60 s are
    // 367.5 frames each, so calls render 367 and 368 in turn and no time is lost.
    pendingFrames_ += static_cast<double>(seconds) * rate_;
    int frames = static_cast<int>(pendingFrames_);
    if (frames <= 0) return;
    pendingFrames_ -= frames;
    size_t at = captured_.size();
    // A frame is two floats, left and right, while render_ counts in frames. The write pointer is
    // taken after the resize, which may move the storage.
    captured_.resize(at + static_cast<size_t>(frames) * 2);
    render_(device_, captured_.data() + at, frames);
  }

  const std::vector<float>* Captured() const override { return loopback_ ? &captured_ : nullptr; }
  void ClearCapture() override { captured_.clear(); }

 private:
  // Checks the range only, not whether the slot has been acquired.
  bool Valid(int slot) const { return slot >= 0 && slot < static_cast<int>(sources_.size()); }
  void MakeCurrent() {
    if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
  }

  // Uploads a clip on first use and notes the buffer and this backend's id in the clip, so later
  // starts reuse it. An id from another backend does not match, and the clip is uploaded again
  // here. The buffer stays in buffers_ until the destructor.
  ALuint BufferFor(const AudioClip& clip) {
    if (clip.backendOwner == id_) return clip.backendBuffer;
    ALuint b = 0;
    alGenBuffers(1, &b);
    ALenum format = clip.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    // OpenAL copies the samples and wants their size in bytes: one stereo second at 44100 Hz is
    // 88200 samples, or 176400 bytes.
    alBufferData(b, format, clip.samples.data(),
                 static_cast<ALsizei>(clip.samples.size() * sizeof(int16_t)), clip.sampleRate);
    buffers_.push_back(b);
    clip.backendBuffer = b;
    clip.backendOwner = id_;
    return b;
  }

  ALCdevice* device_;
  ALCcontext* context_;
  bool loopback_;
  int rate_;
  uint64_t id_ = 0;
  LPALCRENDERSAMPLESSOFT render_ = nullptr;
  std::vector<ALuint> sources_;
  std::vector<bool> used_;
  std::vector<ALuint> buffers_;
  std::vector<float> captured_;
  double pendingFrames_ = 0;
};

}  // namespace

namespace {

// The sound libraries under OpenAL write a screenful of their own to stderr when there is no
// sound card. The game says it in one line of its own, so their words go nowhere while the
// device opens.
class QuietStderr {
 public:
  QuietStderr() {
    // Text already buffered belongs on the real stderr, so it is flushed before the switch.
    std::fflush(stderr);
    saved_ = ::dup(2);
    int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Redirects only when the old descriptor was saved; otherwise the destructor could not bring
    // stderr back.
    if (saved_ >= 0 && null >= 0) ::dup2(null, 2);
    if (null >= 0) ::close(null);
  }
  ~QuietStderr() {
    std::fflush(stderr);
    if (saved_ >= 0) {
      ::dup2(saved_, 2);
      ::close(saved_);
    }
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace

std::unique_ptr<AudioBackend> MakeDeviceBackend(std::string* error) {
  ALCdevice* device = nullptr;
  {
    // The inner scope ends right after the open, so stderr works again for what follows.
    QuietStderr quiet;
    device = alcOpenDevice(nullptr);
  }
  if (!device) {
    if (error) *error = "no output device";
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context) {
    alcCloseDevice(device);
    if (error) *error = "the output device refused a context";
    return nullptr;
  }
  int rate = 44100;
  ALCint r = 0;
  alcGetIntegerv(device, ALC_FREQUENCY, 1, &r);
  if (r > 0) rate = r;
  return std::make_unique<OpenALBackend>(device, context, false, rate);
}

std::unique_ptr<AudioBackend> MakeCaptureBackend(int rate, std::string* error) {
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
    if (error) *error = "OpenAL has no loopback rendering";
    return nullptr;
  }
  auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
      alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  auto supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
      alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
  if (!open || !supported) {
    if (error) *error = "OpenAL loopback functions are missing";
    return nullptr;
  }
  ALCdevice* device = open(nullptr);
  if (!device) {
    if (error) *error = "the loopback device did not open";
    return nullptr;
  }
  // The format is checked before a context asks for it. Until a backend takes over the device,
  // each failure has to close it here.
  if (!supported(device, rate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
    alcCloseDevice(device);
    if (error) *error = "stereo float output at this rate is not supported";
    return nullptr;
  }
  // Pairs of name and value, ended by 0. The rate matches the one given to the backend, which
  // turns seconds into frames with it.
  const ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT,
                          ALC_STEREO_SOFT,
                          ALC_FORMAT_TYPE_SOFT,
                          ALC_FLOAT_SOFT,
                          ALC_FREQUENCY,
                          rate,
                          0};
  ALCcontext* context = alcCreateContext(device, attrs);
  if (!context) {
    alcCloseDevice(device);
    if (error) *error = "the loopback device refused a context";
    return nullptr;
  }
  return std::make_unique<OpenALBackend>(device, context, true, rate);
}

}  // namespace bs
