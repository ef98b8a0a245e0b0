// Whether a fork point hands a load to the forks or takes one from them.
#pragma once

#include <cstdint>

namespace game {

enum class ForkLiftType : int32_t { pick = 0, drop = 1 };

}  // namespace game
