#include "game/tasks/Pipe.h"

#include "engine/data/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/tasks/PickUpItem.h"
#include "game/tasks/StagedTask.h"

namespace game {

BS_REGISTER_COMPONENT(Pipe) {
  r.Field("once", &Pipe::once);
}

namespace {
void HideParent(bs::GameObject* zone) {
  if (bs::Transform* parent = zone->transform()->parent()) parent->gameObject()->SetActive(false);
}
}  // namespace

void Pipe::Start() {
  once = true;
}

void Pipe::ShowLoad(int row, bool shown) {
  bs::Transform* t = transform();
  if (row < t->childCount()) t->GetChild(row)->gameObject()->SetActive(shown);
}

void Pipe::OnTriggerEnter(bs::Collider* other) {
  if (!other) return;
  bs::GameObject* zone = other->gameObject();
  // The first matching tag acts; a zone of the wrong moment (a pick while loaded, a drop while
  // empty) ends the search with nothing done.
  for (int row = 0; row < static_cast<int>(std::size(kLoads)); ++row) {
    const LoadKind& load = kLoads[row];
    if (zone->CompareTag(load.pickTag)) {
      if (!once) return;
      once = false;
      if (load.pileGoes) HideParent(zone);
      ShowLoad(row, true);
      StagedTask::Complete();
      return;
    }
    if (zone->CompareTag(load.dropTag)) {
      if (once) return;
      once = true;
      ShowLoad(row, false);
      return;
    }
  }
  if (!zone->CompareTag("PickUpItem")) return;
  if (!once) {
    // A loaded carrier counts as empty again, though the load it shows stays shown.
    once = true;
    return;
  }
  once = false;
  if (auto* item = zone->GetComponent<PickUpItem>()) StagedTask::Show(item->pickUpObject, true);
  HideParent(zone);
  StagedTask::Complete();
}

}  // namespace game
