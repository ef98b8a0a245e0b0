#include "game/machines/Types.h"

#include "engine/data/TypeList.h"

namespace game {

void RegisterMachinesTypes() {
  BS_TYPE(ArmAxis);
  BS_TYPE(Baffle);
  BS_TYPE(CarControllerEX);
  BS_TYPE(ForkLiftObject);
  BS_TYPE(ForkLiftType);
  BS_TYPE(Forks);
  BS_TYPE(FrontBucket);
  BS_TYPE(FrontLift);
  BS_TYPE(FrontMachineType);
  BS_TYPE(FrontObjects);
  BS_TYPE(InputHandler);
  BS_TYPE(LiftObjectType);
  BS_TYPE(RearArron);
  BS_TYPE(RearBucket);
  BS_TYPE(RearMachine);
  BS_TYPE(RearMachineType);
  BS_TYPE(Ticks);
  BS_TYPE(ToolKeys);
}

}  // namespace game
