#include "game/machines/RearMachine.h"

#include "engine/anim/Animator.h"
#include "engine/data/Registry.h"
#include "engine/scene/GameObject.h"

namespace game {

void RearMachine::SetToolActive(bool on) {
  isActive = on;
  gameObject()->SetActive(on);
}

}  // namespace game

[[maybe_unused]] static const bool kRearMachineTypeNames =
    bs::Registry::RegisterEnum<game::RearMachineType>({{"bucket", game::RearMachineType::bucket},
                                                       {"driller", game::RearMachineType::driller},
                                                       {"cutter", game::RearMachineType::cutter}});

using game::RearMachine;
BS_REGISTER_COMPONENT(RearMachine) {
  r.Field("rearArrowAnim", &RearMachine::rearArrowAnim)
      .Field("machineType", &RearMachine::machineType)
      .Field("targetTag", &RearMachine::targetTag)
      .Field("isActive", &RearMachine::isActive);
  r.Op("Activate", &RearMachine::Activate).Op("DeActivate", &RearMachine::DeActivate);
}
