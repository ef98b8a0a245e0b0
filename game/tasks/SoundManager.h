// Restarts or stops the scene's effect sounds on request.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/SceneSingleton.h"

namespace bs {
class AudioSource;
}

namespace game {

class SoundManager : public bs::Behaviour {
  BS_COMPONENT(SoundManager)

 public:
  bs::Handle<bs::AudioSource> weaponPick;
  bs::Handle<bs::AudioSource> Blast;
  bs::Handle<bs::AudioSource> ObjectiveCompleteSound;

  // The manager that registered itself on start; empty before.
  static SoundManager* Instance() { return SceneSingleton<SoundManager>::Cached(); }

  // Plays the source from the start, cutting it off first if it is playing.
  void PlayEffect(bs::AudioSource* source);
  void StopEffect(bs::Handle<bs::AudioSource>& source);

  void Start() override;
};

}  // namespace game
