// The machine types that scene files name.
#pragma once

namespace game {

void RegisterMachinesTypes();

}  // namespace game
