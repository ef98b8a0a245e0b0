// The kinds of tool the excavator arm can carry at its end.
#pragma once

#include <cstdint>

namespace game {

enum class RearMachineType : int32_t { bucket = 0, driller = 1, cutter = 2 };

}  // namespace game
