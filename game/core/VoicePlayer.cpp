/*
 * Speaks one line at a time for the scene. Say finds or builds the voice object and hands it the
 * text, Queue starts a speech request, and Update polls that request each frame and plays the
 * finished clip.
 */
#include "game/core/VoicePlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/Registry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/speech/Speech.h"
#include "game/core/SceneSingleton.h"
#include "game/core/Settings.h"

namespace game {

VoicePlayer* VoicePlayer::Find() {
  return SceneSingleton<VoicePlayer>::Find();
}

void VoicePlayer::Say(const std::string& text) {
  if (!settings::VoiceOn() || !bs::Engine::Exists()) return;
  if (bs::Speech::Clean(text).empty()) return;
  VoicePlayer* v = Find();
  if (!v) {
    bs::GameObject* go = bs::GameObject::Create("Voice");
    auto* src = go->AddComponent<bs::AudioSource>();
    src->playOnAwake = false;
    // Heard over the paused game, and above the engines when voices run short.
    src->ignoreListenerPause = true;
    src->SetPriority(8);
    v = go->AddComponent<VoicePlayer>();
    // Cached at once, so the next Say finds this voice without a scene search.
    SceneSingleton<VoicePlayer>::Set(v);
  }
  v->Queue(text);
}

void VoicePlayer::Hush() {
  // Uses the cache only: silencing must not search the scenes or create a voice.
  if (VoicePlayer* v = SceneSingleton<VoicePlayer>::Cached()) v->Stop();
}

bs::AudioSource* VoicePlayer::source() {
  return gameObject()->GetComponent<bs::AudioSource>();
}

void VoicePlayer::Queue(const std::string& text) {
  line_ = text;
  // Overwriting the pointer drops an older unfinished request, so Update never plays its clip.
  pending_ = bs::Speech::Say(text);
}

void VoicePlayer::Stop() {
  pending_.reset();
  line_.clear();
  if (bs::AudioSource* src = source()) src->Stop();
}

void VoicePlayer::Update() {
  if (!pending_ || !pending_->done()) return;
  auto clip = pending_->clip();
  // Dropped before the checks below, so a request that gave no clip is not tried again every
  // frame.
  pending_.reset();
  bs::AudioSource* src = source();
  if (!clip || !src || !settings::VoiceOn()) return;
  src->SetClip(clip);
  src->Play();
}

BS_REGISTER_COMPONENT(VoicePlayer) {
  r.Base<bs::Behaviour>();
}

}  // namespace game
