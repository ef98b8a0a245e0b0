#include "game/tasks/Types.h"

#include "engine/data/TypeList.h"

namespace game {

void RegisterTasksTypes() {
  BS_TYPE(DropOffItem);
  BS_TYPE(EffectsManager);
  BS_TYPE(ParkingPoint);
  BS_TYPE(PickUpItem);
  BS_TYPE(SoundManager);
}

}  // namespace game
