#include "game/machines/Baffle.h"

#include "engine/data/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/tasks/Drillable.h"
#include "game/tasks/EffectsManager.h"

namespace game {

void Baffle::Activate() {
  SetToolActive(true);
}
void Baffle::DeActivate() {
  SetToolActive(false);
}

void Baffle::Tick() {
  if (!isActive) return;
  drilling_ = false;
  bs::RaycastHit hit;
  if (drillDistance > 0 &&
      bs::Physics::Raycast(transform()->position(), transform()->up(), hit, drillDistance)) {
    drilling_ = true;
    lastHit_ = hit.point;
    // A hit on anything else still throws up dust; only a drillable wears down.
    if (Drillable* target = hit.collider->GetComponentInParent<Drillable>()) {
      target->progress += bs::Time::deltaTime();
      target->ChechProgress();
    }
  }
  if (!drilling_) return;
  // The dust rises from the hit point straight up, whatever the face the bit is on.
  if (EffectsManager* effects = EffectsManager::Instance())
    effects->PlayEffectLoop(effects->drillEffect, lastHit_ + bs::Vector3::up() * 0.1f);
}

BS_REGISTER_COMPONENT(Baffle) {
  r.Base<RearMachine>();
  r.Field("drillDistance", &Baffle::drillDistance);
}

}  // namespace game
