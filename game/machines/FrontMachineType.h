// The kinds of tool the loader end can carry.
#pragma once

#include <cstdint>

namespace game {

enum class FrontMachineType : int32_t { lifter = 0, forks = 1 };

}  // namespace game
