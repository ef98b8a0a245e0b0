#include "game/tasks/Types.h"

#include "engine/data/TypeList.h"

// The classes of this folder live in the global namespace, so their list does too (BS_TYPE
// declares each registration in the namespace around the list).
static void RegisterTasksList() {
  BS_TYPE(DropOffItem);
  BS_TYPE(EffectsManager);
  BS_TYPE(ParkingPoint);
  BS_TYPE(PickUpItem);
  BS_TYPE(SoundManager);
}

void game::RegisterTasksTypes() {
  RegisterTasksList();
}
