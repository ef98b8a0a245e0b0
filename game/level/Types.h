// The level types that scene files name.
#pragma once

namespace game {

void RegisterLevelTypes();

}  // namespace game
