// The task types that scene files name.
#pragma once

namespace game {

void RegisterTasksTypes();

}  // namespace game
