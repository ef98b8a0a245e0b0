// The camera types that scene files name.
#pragma once

namespace game {

void RegisterCamerasTypes();

}  // namespace game
