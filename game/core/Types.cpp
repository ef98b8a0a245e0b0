#include "game/core/Types.h"

#include "engine/data/TypeList.h"

// The classes of this folder live in the global namespace, so their list does too (BS_TYPE
// declares each registration in the namespace around the list).
static void RegisterCoreList() {
  BS_TYPE(GSFDemo);
}

void game::RegisterCoreTypes() {
  RegisterCoreList();
}
