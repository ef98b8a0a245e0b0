/*
 * Keeps a list of voices whose position, delay and pause state advance here, whatever the backend
 * does. A voice is created by StartVoice, moved along by Animate once per call and marked done by
 * Release; Animate erases done voices at its end. Output slots are handed out separately by
 * AssignBackendSlots, so a voice without a slot still plays through its clip in silence. Calls
 * that start or pause voices reassign slots at once instead of waiting for Animate.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"

namespace bs {

struct AudioSystem::Voice {
  uint32_t id = 0;
  Handle<AudioSource> owner;
  ObjectId ownerId;
  VoiceParams p;
  float volumeScale = 1;
  bool oneShot = false;
  double pos = 0;  // seconds into the clip
  float delay = 0;
  bool paused = false;
  bool fresh = false;  // began sounding this frame after a delay: no advance yet
  // Finished or stopped; lookups skip the voice until Animate erases it.
  bool done = false;
  // Output slot in the backend, or -1 while the voice has none.
  int slot = -1;
};

namespace {

// Master volume is left out, since Animate hands it to the backend on its own. Volume 0.5, scale
// 0.5 and group slider 0.5 give 0.125. The scale has no upper limit, so volume 1 with scale 2
// gives 2.
float Gain(const AudioSystem::VoiceParams& p, float scale) {
  const float group = p.music ? AudioListener::musicVolume : AudioListener::soundVolume;
  return p.mute ? 0.0f
                : std::clamp(p.volume, 0.0f, 1.0f) * std::max(0.0f, scale) *
                      std::clamp(group, 0.0f, 1.0f);
}

// A negative pitch is held at a standstill: clips here never run backwards.
float Rate(const AudioSystem::VoiceParams& p) {
  return std::max(0.0f, p.pitch);
}

// Static, so that captured() can return a reference that stays valid.
std::vector<float>& EmptyCapture() {
  static std::vector<float> empty;
  return empty;
}

}  // namespace

AudioSystem::AudioSystem(AudioBackendKind kind, int captureRate)
    : kind_(kind), captureRate_(captureRate) {
  // Auto is settled before a backend is made; with no engine at all it counts as headless.
  if (kind_ == AudioBackendKind::Auto)
    kind_ = (!Engine::Exists() || Engine::Get().options().headless) ? AudioBackendKind::Null
                                                                    : AudioBackendKind::Device;
  std::string error;
  if (kind_ == AudioBackendKind::Device) {
    backend_ = MakeDeviceBackend(&error);
    if (!backend_) {
      // Static, so several systems in one process warn only once.
      static bool told = false;
      if (!told) Log::Warning("Audio: " + error + "; the game plays silently");
      told = true;
      kind_ = AudioBackendKind::Null;
    }
  } else if (kind_ == AudioBackendKind::Capture) {
    backend_ = MakeCaptureBackend(captureRate_, &error);
    if (!backend_) {
      Log::Error("Audio: cannot capture sound (" + error + "); playing silently");
      kind_ = AudioBackendKind::Null;
    }
  }
  // The plain base class serves as the silent backend, so backend_ is never null and needs no
  // checks elsewhere.
  if (!backend_) backend_ = std::make_unique<AudioBackend>();
}

AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::Get() {
  return Engine::Get().GetSystem<AudioSystem>();
}

const std::vector<float>& AudioSystem::captured() const {
  const std::vector<float>* c = backend_->Captured();
  return c ? *c : EmptyCapture();
}

void AudioSystem::ClearCapture() {
  backend_->ClearCapture();
}

AudioSystem::Voice* AudioSystem::Find(uint32_t id) {
  // Id 0 means "no voice" and is what StartVoice returns on failure.
  if (!id) return nullptr;
  for (auto& v : voices_)
    if (v->id == id && !v->done) return v.get();
  return nullptr;
}
const AudioSystem::Voice* AudioSystem::Find(uint32_t id) const {
  return const_cast<AudioSystem*>(this)->Find(id);
}

// Tells whether a voice advances and deserves a slot. Having no slot does not matter here, so a
// voice that lost its output still counts.
static bool Sounding(const AudioSystem::VoiceParams& p, bool paused, float delay, bool done) {
  bool held = paused || (AudioListener::pause && !p.ignorePause);
  return !done && !held && delay <= 0;
}

int AudioSystem::activeVoiceCount() const {
  int n = 0;
  for (auto& v : voices_)
    if (Sounding(v->p, v->paused, v->delay, v->done)) ++n;
  return n;
}

uint32_t AudioSystem::StartVoice(Handle<AudioSource> owner, const VoiceParams& p, bool oneShot,
                                 float delay, float startTime, float volumeScale) {
  if (!p.clip || p.clip->frames() == 0) return 0;
  auto v = std::make_unique<Voice>();
  v->id = nextId_++;
  // Skips 0 when the counter wraps, because 0 is reserved for "no voice".
  if (nextId_ == 0) nextId_ = 1;
  v->owner = owner;
  v->ownerId = owner.id();
  v->p = p;
  v->oneShot = oneShot;
  v->volumeScale = volumeScale;
  v->delay = std::max(0.0f, delay);
  v->pos = std::clamp(static_cast<double>(startTime), 0.0, static_cast<double>(p.clip->length()));
  uint32_t id = v->id;
  // Recorded at the call, even if a delay is still to run; a source stopped before then stays in
  // the history.
  history_.push_back({p.clip, owner, oneShot, p.pitch, p.volume * volumeScale, Time::frameCount(),
                      Gain(p, volumeScale)});
  if (history_.size() > kHistory) history_.pop_front();
  voices_.push_back(std::move(v));
  // Lets a sound without delay start now rather than in the next Animate.
  AssignBackendSlots();
  return id;
}

int AudioSystem::PlayCount(const AudioClipRef& clip) const {
  int n = 0;
  for (const PlayRecord& r : history_)
    if (r.clip == clip) ++n;
  return n;
}

// Only marks the voice, so callers may release while looping over voices_. The slot is given back
// here, ready for the next Acquire.
void AudioSystem::Release(Voice& v) {
  v.done = true;
  if (v.slot >= 0) {
    backend_->Stop(v.slot);
    backend_->Release(v.slot);
    v.slot = -1;
  }
}

void AudioSystem::StopVoice(uint32_t id) {
  if (Voice* v = Find(id)) Release(*v);
}

void AudioSystem::StopOwner(const AudioSource* owner) {
  if (!owner) return;
  for (auto& v : voices_)
    if (!v->done && v->ownerId == owner->id()) Release(*v);
}

void AudioSystem::SetVoiceParams(uint32_t id, const VoiceParams& p) {
  Voice* v = Find(id);
  if (!v) return;
  AudioClipRef clip = v->p.clip;
  v->p = p;
  v->p.clip = clip;  // a playing voice keeps its clip
  if (v->slot >= 0) backend_->Set(v->slot, v->p.loop, Rate(v->p), Gain(v->p, v->volumeScale));
}

void AudioSystem::SetVoicePaused(uint32_t id, bool paused) {
  if (Voice* v = Find(id)) v->paused = paused;
  // Pausing keeps the slot and pauses its output; resuming may need a slot if the voice lost it
  // meanwhile.
  AssignBackendSlots();
}

void AudioSystem::SetOwnerPaused(const AudioSource* owner, bool paused) {
  if (!owner) return;
  for (auto& v : voices_)
    if (!v->done && v->ownerId == owner->id()) v->paused = paused;
  AssignBackendSlots();
}

bool AudioSystem::VoicePlaying(uint32_t id) const {
  const Voice* v = Find(id);
  return v && !v->paused;
}

// Looks at neither the delay nor AudioListener::pause, so a source waiting to start already counts
// as playing.
bool AudioSystem::OwnerPlaying(const AudioSource* owner) const {
  if (!owner) return false;
  for (auto& v : voices_)
    if (!v->done && !v->paused && v->ownerId == owner->id()) return true;
  return false;
}

float AudioSystem::VoiceTime(uint32_t id) const {
  const Voice* v = Find(id);
  return v ? static_cast<float>(v->pos) : 0.0f;
}

void AudioSystem::SetVoiceTime(uint32_t id, float t) {
  Voice* v = Find(id);
  if (!v) return;
  v->pos = std::clamp(static_cast<double>(t), 0.0, static_cast<double>(v->p.clip->length()));
  if (v->slot >= 0) {
    // The backend is restarted at the new position, so a voice that is held must be paused again
    // right after.
    backend_->Start(v->slot, *v->p.clip, v->p.loop, Rate(v->p), Gain(v->p, v->volumeScale),
                    static_cast<float>(v->pos));
    if (!Sounding(v->p, v->paused, v->delay, v->done)) backend_->SetPaused(v->slot, true);
  }
}

// Gives output voices to the sounding voices that lack one, most important first; when the
// backend is full a less important sound gives up its voice (and carries on silently).
void AudioSystem::AssignBackendSlots() {
  std::vector<Voice*> waiting;
  for (auto& v : voices_) {
    bool sounding = Sounding(v->p, v->paused, v->delay, v->done);
    if (v->slot >= 0) backend_->SetPaused(v->slot, !sounding);
    if (sounding && v->slot < 0) waiting.push_back(v.get());
  }
  if (waiting.empty()) return;
  // Stable, so equal priorities keep their start order and the oldest is served first.
  std::stable_sort(waiting.begin(), waiting.end(),
                   [](Voice* a, Voice* b) { return a->p.priority < b->p.priority; });
  for (Voice* w : waiting) {
    int slot = backend_->Acquire();
    if (slot < 0) {
      // Picks the least important voice below the waiting one: for a waiting priority of 10 and
      // slots held by 128 and 200, the 200 gives way.
      Voice* victim = nullptr;
      for (auto& v : voices_)
        if (v->slot >= 0 && v->p.priority > w->p.priority &&
            (!victim || v->p.priority > victim->p.priority))
          victim = v.get();
      // Among equals the newest sound wins over the oldest one-shot (a burst of clicks stays
      // heard); loops are never cut for an equal, and a voice only ever takes from an older
      // one, so two sounds cannot keep taking the voice from each other.
      if (!victim)
        for (auto& v : voices_)
          if (v->slot >= 0 && v->oneShot && v->p.priority == w->p.priority && v->id < w->id) {
            victim = v.get();
            break;  // voices_ is in start order
          }
      if (!victim) continue;
      backend_->Stop(victim->slot);
      slot = victim->slot;
      // The victim is not marked done. Its position keeps advancing, and a later pass can start it
      // again from there.
      victim->slot = -1;
    }
    w->slot = slot;
    backend_->Start(slot, *w->p.clip, w->p.loop, Rate(w->p), Gain(w->p, w->volumeScale),
                    static_cast<float>(w->pos));
  }
}

void AudioSystem::Animate(float dt, float unscaledDt) {
  backend_->SetMasterGain(AudioListener::volume);
  // Follow the sources' fields, so game code may write source->pitch directly.
  for (auto& v : voices_) {
    if (v->done) continue;
    AudioSource* src = v->owner.Get();
    if (!src) {
      Release(*v);
      continue;
    }
    v->p.pitch = src->pitch;
    v->p.volume = src->volume;
    v->p.mute = src->mute;
    v->p.priority = src->priority;
    v->p.ignorePause = src->ignoreListenerPause;
    v->p.music = src->music;
    if (!v->oneShot) v->p.loop = src->loop;
    bool held = v->paused || (AudioListener::pause && !v->p.ignorePause);
    if (v->delay > 0 && !held) {
      // The delay runs on unscaled time and stands still while the voice is held. A delay of 0.1 s
      // at 0.04 s a frame ends in the third frame, and the position first moves in the fourth.
      v->delay -= unscaledDt;
      if (v->delay <= 0) {
        v->delay = 0;
        v->fresh = true;
      }
    }
    if (v->slot >= 0) backend_->Set(v->slot, v->p.loop, Rate(v->p), Gain(v->p, v->volumeScale));
  }
  // Runs before positions advance, so a voice that gets a slot starts from where this frame
  // begins.
  AssignBackendSlots();
  backend_->Render(unscaledDt);
  for (auto& v : voices_) {
    if (!Sounding(v->p, v->paused, v->delay, v->done)) continue;
    if (v->fresh) {
      v->fresh = false;
      continue;
    }
    double len = v->p.clip->length();
    v->pos += static_cast<double>(unscaledDt) * Rate(v->p);
    if (v->pos >= len) {
      // Keeps the overshoot so loops stay in time: a 2 s clip at 1.9 s with a 0.3 s step at pitch
      // 1 goes to 2.2 and wraps to 0.2. A zero length ends the voice instead of dividing by it.
      if (v->p.loop && len > 0) {
        v->pos = std::fmod(v->pos, len);
      } else {
        v->pos = len;
        Release(*v);
      }
    }
  }
  // The one place where voices are removed, after both loops are finished. The order of the rest
  // is kept, which the slot search relies on.
  voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [](auto& v) { return v->done; }),
                voices_.end());
}

// Releasing here silences orphaned voices at once; the next Animate would otherwise do it.
void AudioSystem::OnSceneUnloading() {
  // Sources of the scene that goes stop through their OnDestroy; what is left belongs to
  // objects kept across the load.
  for (auto& v : voices_)
    if (!v->done && !v->owner) Release(*v);
}

}  // namespace bs
