#include "game/tasks/SteelRodsActivation.h"

#include <memory>

#include "engine/data/Registry.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/PrefKeys.h"
#include "game/tasks/StagedTask.h"

namespace game {

BS_REGISTER_COMPONENT(SteelRodsActivation) {
  r.Field("drop", &SteelRodsActivation::drop);
  r.Field("pick", &SteelRodsActivation::pick);
  r.Field("s_Rods", &SteelRodsActivation::s_Rods);
  r.Field("controls", &SteelRodsActivation::controls);
  r.Field("popDelayTime", &SteelRodsActivation::popDelayTime);
}

namespace {
bs::GameObject* Bundle(const std::vector<bs::Handle<bs::GameObject>>& rods, int index) {
  if (index < 0 || index >= static_cast<int>(rods.size())) return nullptr;
  return rods[static_cast<size_t>(index)].Get();
}
}  // namespace

void SteelRodsActivation::Start() {
  once_ = true;
  if (drop && PrefKeys::rodDrop.Get() == 0) {
    // A fresh level: the first drop fills bundle 0.
  } else if (pick && PrefKeys::rodPick.Get() == 0) {
    // An emptied pile from an earlier play is full again.
    PrefKeys::rodPick.Set(kFullPile);
    PrefKeys::Flush();
  }
}

void SteelRodsActivation::OnTriggerEnter(bs::Collider* other) {
  if (!other || !once_ || !other->CompareTag("Nob")) return;
  once_ = false;
  if (!drop && !pick) return;
  const int index = drop ? PrefKeys::rodDrop.Get() : PrefKeys::rodPick.Get();
  bs::GameObject* bundle = Bundle(s_Rods, index);
  if (!bundle) {
    // Nothing is hidden or held on this path, so the child can drive on.
    bs::Log::Warning("Steel rods " + gameObject()->path() + " have no bundle " +
                     std::to_string(index) + " in the inspector !");
    return;
  }
  StagedTask::HideMarker(gameObject());
  StagedTask::ShowAll(controls, false);
  StagedTask::HoldVehicle(StagedTask::CurrentVehicle(), true);
  if (drop) {
    bundle->SetActive(true);
    StartCoroutine(PopRods(bundle));
    return;
  }
  bundle->SetActive(false);
  PrefKeys::rodPick.Set(index - 1);
  PrefKeys::Flush();
  // The bundle is on the truck: the pile gives the controls and the vehicle back at once,
  // unless a bundle is still building up at a drop place on the same spot.
  StagedTask::ShowAll(controls, true);
  if (building_ == 0) StagedTask::HoldVehicle(StagedTask::CurrentVehicle(), false);
}

bs::Routine SteelRodsActivation::PopRods(bs::GameObject* bundle) {
  // Counted for as long as the routine lives, also when a scene change ends it early.
  struct Building {
    Building() { ++building_; }
    ~Building() { --building_; }
    Building(const Building&) = delete;
    Building& operator=(const Building&) = delete;
  };
  auto building = std::make_unique<Building>();
  bs::Handle<bs::GameObject> handle = bundle;
  int n = bundle->transform()->childCount();
  for (int i = 0; i < n; ++i) {
    bs::GameObject* b = handle.Get();
    if (!b || i >= b->transform()->childCount()) break;
    b->transform()->GetChild(i)->gameObject()->SetActive(true);
    co_await bs::WaitForSeconds(popDelayTime);
  }
  building.reset();
  PrefKeys::rodDrop.Set(PrefKeys::rodDrop.Get() + 1);
  PrefKeys::Flush();
  StagedTask::Complete();
  StagedTask::ShowAll(controls, true);
  StagedTask::HoldVehicle(StagedTask::CurrentVehicle(), false);
}

}  // namespace game
