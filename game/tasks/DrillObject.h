// The kinds of thing the drill wears down.
#pragma once

namespace game {

enum class DrillObject : int { Road = 0, Rock = 1, Bridge = 2 };

}  // namespace game
