/*
 * Switches the truck's animator on at start; the registered op later sets its speed to -1, which
 * stays set, and plays "TruckBack". Without an animator neither touches the scene.
 */
#include "game/machines/Testing.h"

#include "engine/anim/Animator.h"
#include "engine/data/Registry.h"
#include "engine/log/Log.h"

namespace game {

BS_REGISTER_COMPONENT(Testing) {
  r.Field("truckAnimator", &Testing::truckAnimator);
  r.Op("ReverseAnimattion", &Testing::ReverseAnimattion);
}

void Testing::Start() {
  if (bs::Animator* a = truckAnimator.Get()) a->SetEnabled(true);
}

void Testing::ReverseAnimattion() {
  bs::Log::Info("Invoked");
  bs::Animator* a = truckAnimator.Get();
  if (!a) return;
  a->speed = -1.0f;
  a->Play("TruckBack");
}

}  // namespace game
