/*
 * Keeps a tool's isActive flag in step with its object. The flag is set first, so code that runs
 * during the switch already reads the new value.
 */
#include "game/machines/FrontObjects.h"

#include "engine/data/Registry.h"
#include "engine/scene/GameObject.h"

namespace game {

void FrontObjects::SetToolActive(bool on) {
  isActive = on;
  gameObject()->SetActive(on);
}

BS_REGISTER_ENUM(FrontMachineType,
                 {{"lifter", FrontMachineType::lifter}, {"forks", FrontMachineType::forks}});

BS_REGISTER_COMPONENT(FrontObjects) {
  r.Field("isActive", &FrontObjects::isActive).Field("machineType", &FrontObjects::machineType);
  r.Op("Activate", &FrontObjects::Activate).Op("DeActivate", &FrontObjects::DeActivate);
}

}  // namespace game
