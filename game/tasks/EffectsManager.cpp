/*
 * The play calls go through EnsureLive, which returns a particle system that is active in the
 * scene and rewrites the caller's handle when it had to make one. Position and rotation are then
 * set on that system before it starts. StopEffect takes the handle as it stands, so stopping makes
 * no copy. Start stores the manager in the scene singleton that Instance() reads.
 */
#include "game/tasks/EffectsManager.h"

#include "engine/data/Registry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace game {

BS_REGISTER_COMPONENT(EffectsManager) {
  r.Field("drillEffect", &EffectsManager::drillEffect);
}

void EffectsManager::Start() {
  SceneSingleton<EffectsManager>::Set(this);
}

bs::ParticleSystem* EffectsManager::CreateEffect(bs::ParticleSystem* effect) {
  if (!effect) return nullptr;
  bs::GameObject* copy = bs::Instantiate(effect->gameObject());
  if (!copy) return nullptr;
  // A copy of a switched-off template would be switched off too, and would be copied again
  // on every call.
  copy->SetActive(true);
  return copy->GetComponent<bs::ParticleSystem>();
}

bs::ParticleSystem* EffectsManager::EnsureLive(Effect& effect) {
  bs::ParticleSystem* ps = effect.Get();
  if (!ps) return nullptr;
  // Parents count too: an effect that is switched on under a hidden parent is still not live.
  if (!ps->gameObject()->activeInHierarchy()) {
    ps = CreateEffect(ps);
    // Written back even when copying failed: the handle is then empty and later calls return
    // early.
    effect = ps;
  }
  return ps;
}

void EffectsManager::PlayEffect(Effect& effect, const bs::Vector3& point) {
  bs::ParticleSystem* ps = EnsureLive(effect);
  if (!ps) return;
  ps->transform()->SetPosition(point);
  if (ps->isPlaying()) ps->Stop();
  ps->Play();
}

void EffectsManager::PlayEffect(Effect& effect, const bs::Vector3& point,
                                const bs::Vector3& orientation) {
  bs::ParticleSystem* ps = EnsureLive(effect);
  if (!ps) return;
  // Only the rotation is set here. The shorter overload looks the effect up again, finds the live
  // system through the updated handle and does the rest.
  ps->transform()->SetRotation(bs::Quaternion::LookRotation(orientation));
  PlayEffect(effect, point);
}

void EffectsManager::PlayEffectLoop(Effect& effect, const bs::Vector3& point) {
  bs::ParticleSystem* ps = EnsureLive(effect);
  if (!ps) return;
  ps->transform()->SetPosition(point);
  if (!ps->isPlaying()) ps->Play();
}

void EffectsManager::PlayEffectLoop(Effect& effect, const bs::Vector3& point,
                                    const bs::Vector3& orientation) {
  bs::ParticleSystem* ps = EnsureLive(effect);
  if (!ps) return;
  ps->transform()->SetRotation(bs::Quaternion::LookRotation(orientation));
  PlayEffectLoop(effect, point);
}

void EffectsManager::StopEffect(Effect& effect) {
  bs::ParticleSystem* ps = effect.Get();
  if (ps && ps->isPlaying()) ps->Stop();
}

}  // namespace game
