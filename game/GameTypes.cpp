/*
 * Runs the registration of the core, level, frontend, machines, tasks, cameras and services types
 * in turn, so that one call covers them.
 */
#include "game/GameTypes.h"

#include "game/cameras/Types.h"
#include "game/core/Types.h"
#include "game/frontend/Types.h"
#include "game/level/Types.h"
#include "game/machines/Types.h"
#include "game/services/Types.h"
#include "game/tasks/Types.h"

namespace game {

void RegisterGameTypes() {
  RegisterCoreTypes();
  RegisterLevelTypes();
  RegisterFrontendTypes();
  RegisterMachinesTypes();
  RegisterTasksTypes();
  RegisterCamerasTypes();
  RegisterServicesTypes();
}

}  // namespace game
