/*
 * Names the machine types for the engine's type list, one entry each, in alphabetical order.
 */
#include "game/machines/Types.h"

#include "engine/data/TypeList.h"

namespace game {

// An entry here only names the type. Fields and ops come from the BS_REGISTER_COMPONENT block in a
// component's own source, as with Ticks or ToolKeys.
void RegisterMachinesTypes() {
  BS_TYPE(ArmAxis);
  BS_TYPE(ArrowPadKeys);
  BS_TYPE(Baffle);
  BS_TYPE(Cabin);
  BS_TYPE(CarControllerEX);
  BS_TYPE(CraneChainMovement);
  BS_TYPE(CraneController);
  BS_TYPE(CraneHook);
  BS_TYPE(CraneKeys);
  BS_TYPE(ForkLiftObject);
  BS_TYPE(ForkLiftType);
  BS_TYPE(Forks);
  BS_TYPE(FrontArrow);
  BS_TYPE(FrontBucket);
  BS_TYPE(FrontLift);
  BS_TYPE(FrontMachineType);
  BS_TYPE(FrontObjects);
  BS_TYPE(InputHandler);
  BS_TYPE(LiftObjectType);
  BS_TYPE(MoveMachine);
  BS_TYPE(MoveManager);
  BS_TYPE(MoveObject);
  BS_TYPE(Player);
  BS_TYPE(RearArron);
  BS_TYPE(RearBucket);
  BS_TYPE(RearMachine);
  BS_TYPE(RearMachineType);
  BS_TYPE(Testing);
  BS_TYPE(Ticks);
  BS_TYPE(ToolKeys);
  BS_TYPE(VehicleChainRotation);
}

}  // namespace game
