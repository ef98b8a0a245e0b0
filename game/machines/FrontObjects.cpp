#include "game/machines/FrontObjects.h"

#include "engine/data/Registry.h"
#include "engine/scene/GameObject.h"

namespace game {

void FrontObjects::SetToolActive(bool on) {
  isActive = on;
  gameObject()->SetActive(on);
}

}  // namespace game

[[maybe_unused]] static const bool kFrontMachineTypeNames =
    bs::Registry::RegisterEnum<game::FrontMachineType>(
        {{"lifter", game::FrontMachineType::lifter}, {"forks", game::FrontMachineType::forks}});

using game::FrontObjects;
BS_REGISTER_COMPONENT(FrontObjects) {
  r.Field("isActive", &FrontObjects::isActive).Field("machineType", &FrontObjects::machineType);
  r.Op("Activate", &FrontObjects::Activate).Op("DeActivate", &FrontObjects::DeActivate);
}
