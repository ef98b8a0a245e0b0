#include "game/tasks/CraneArrow.h"

#include "engine/data/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/tasks/StagedTask.h"

namespace game {

BS_REGISTER_COMPONENT(CraneArrow) {
  r.Field("arrow", &CraneArrow::arrow);
  r.Op("ArrowDisappear", &CraneArrow::ArrowDisappear);
}

void CraneArrow::OnTriggerEnter(bs::Collider* other) {
  if (!other) return;
  bs::GameObject* go = other->gameObject();
  if (go->name() != "Truck2" && !go->CompareTag("rodDrop")) return;
  StagedTask::Show(arrow, true);
  // Every arrival counts: the arrow goes four seconds after the first of them.
  Invoke("ArrowDisappear", kHintSeconds);
}

void CraneArrow::OnDisable() {
  // A hidden hint gets no delayed call: an arrow it showed must not stay up for good.
  if (IsInvoking("ArrowDisappear")) {
    CancelInvoke("ArrowDisappear");
    StagedTask::Show(arrow, false);
  }
}

void CraneArrow::ArrowDisappear() {
  StagedTask::Show(arrow, false);
}

}  // namespace game
