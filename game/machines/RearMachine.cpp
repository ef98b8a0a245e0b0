/*
 * Holds the on and off switch that the arm's tools share and registers their common fields.
 */
#include "game/machines/RearMachine.h"

#include "engine/anim/Animator.h"
#include "engine/data/Registry.h"
#include "engine/scene/GameObject.h"

namespace game {

// The flag is set first, so callbacks set off by SetActive already see the new state.
void RearMachine::SetToolActive(bool on) {
  isActive = on;
  gameObject()->SetActive(on);
}

BS_REGISTER_ENUM(RearMachineType, {{"bucket", RearMachineType::bucket},
                                   {"driller", RearMachineType::driller},
                                   {"cutter", RearMachineType::cutter}});

// Both operations are virtual, so a call reaches the actual tool's version.
BS_REGISTER_COMPONENT(RearMachine) {
  r.Field("rearArrowAnim", &RearMachine::rearArrowAnim)
      .Field("machineType", &RearMachine::machineType)
      .Field("targetTag", &RearMachine::targetTag)
      .Field("isActive", &RearMachine::isActive);
  r.Op("Activate", &RearMachine::Activate).Op("DeActivate", &RearMachine::DeActivate);
}

}  // namespace game
