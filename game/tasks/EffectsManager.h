// Plays particle effects at world points for the whole scene. An effect that is not live in
// the scene (a template, or switched off) is copied into the scene on first use, and the
// caller's reference is pointed at the copy so later calls reuse it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/core/SceneSingleton.h"

namespace bs {
class ParticleSystem;
}

namespace game {

class EffectsManager : public bs::Behaviour {
  BS_COMPONENT(EffectsManager)

 public:
  using Effect = bs::Handle<bs::ParticleSystem>;

  // The drilling dust; replaced by its live copy on first use.
  Effect drillEffect;

  // The manager that registered itself on start; empty before.
  static EffectsManager* Instance() { return SceneSingleton<EffectsManager>::Cached(); }

  // Moves the effect to the point and restarts it.
  void PlayEffect(Effect& effect, const bs::Vector3& point);
  void PlayEffect(Effect& effect, const bs::Vector3& point, const bs::Vector3& orientation);
  // Moves the effect to the point and starts it unless it is already running, so a running
  // effect follows the point.
  void PlayEffectLoop(Effect& effect, const bs::Vector3& point);
  void PlayEffectLoop(Effect& effect, const bs::Vector3& point, const bs::Vector3& orientation);
  void StopEffect(Effect& effect);
  // A new live copy of the effect in the scene.
  bs::ParticleSystem* CreateEffect(bs::ParticleSystem* effect);

  void Start() override;

 private:
  bs::ParticleSystem* EnsureLive(Effect& effect);
};

}  // namespace game
