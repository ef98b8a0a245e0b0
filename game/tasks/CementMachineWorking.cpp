/*
 * Runs the pour as a timed sequence. CementThrower starts the drum and its sound and hides the
 * button, then the Pour routine waits, shows the cement, hides it again and completes the stage, 3
 * + 6 = 9 seconds after the press.
 */
#include "game/tasks/CementMachineWorking.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "game/tasks/StagedTask.h"

namespace game {

BS_REGISTER_COMPONENT(CementMachineWorking) {
  r.Field("cementParticles", &CementMachineWorking::cementParticles);
  r.Field("cementPartsAnimator", &CementMachineWorking::cementPartsAnimator);
  r.Field("cementBar", &CementMachineWorking::cementBar);
  r.Field("cementBtn", &CementMachineWorking::cementBtn);
  r.Field("transformSound", &CementMachineWorking::transformSound);
  r.Op("CementThrower", &CementMachineWorking::CementThrower);
}

void CementMachineWorking::Start() {
  // Looked up once here; without an audio source the pour simply runs silent.
  audio_ = GetComponent<bs::AudioSource>();
}

void CementMachineWorking::CementThrower() {
  if (bs::GameObject* parts = cementPartsAnimator.Get())
    if (auto* animator = parts->GetComponent<bs::Animator>()) animator->SetEnabled(true);
  if (bs::AudioSource* source = audio_.Get(); source && transformSound)
    source->PlayOneShot(transformSound);
  // Hidden before the routine starts, so the button cannot be pressed again to set off a second
  // pour.
  StagedTask::Show(cementBtn, false);
  StartCoroutine(Pour());
}

bs::Routine CementMachineWorking::Pour() {
  co_await bs::WaitForSeconds(kSpinUp);
  StagedTask::Show(cementParticles, true);
  co_await bs::WaitForSeconds(kPour);
  StagedTask::Show(cementParticles, false);
  // Comes last, so the stage is not completed while cement is still running.
  StagedTask::Complete();
}

}  // namespace game
