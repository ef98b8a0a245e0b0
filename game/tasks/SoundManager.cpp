/*
 * Registers itself as the scene's sound manager in Start and restarts or stops the sources callers
 * hand it.
 */
#include "game/tasks/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/Registry.h"

namespace game {

BS_REGISTER_COMPONENT(SoundManager) {
  r.Field("weaponPick", &SoundManager::weaponPick);
  r.Field("Blast", &SoundManager::Blast);
  r.Field("ObjectiveCompleteSound", &SoundManager::ObjectiveCompleteSound);
}

void SoundManager::Start() {
  SceneSingleton<SoundManager>::Set(this);
}

void SoundManager::PlayEffect(bs::AudioSource* source) {
  if (!source) return;
  if (source->isPlaying()) source->Stop();
  source->Play();
}

// A handle that no longer resolves, or a source that is already silent, is left alone.
void SoundManager::StopEffect(bs::Handle<bs::AudioSource>& source) {
  bs::AudioSource* s = source.Get();
  if (s && s->isPlaying()) s->Stop();
}

}  // namespace game
