// The kinds of load the forks carry.
#pragma once

#include <cstdint>

namespace game {

enum class LiftObjectType : int32_t { pallet = 0, cementBlocks = 1 };

}  // namespace game
