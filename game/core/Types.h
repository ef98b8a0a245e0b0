// The core game types that scene files name.
#pragma once

namespace game {

void RegisterCoreTypes();

}  // namespace game
