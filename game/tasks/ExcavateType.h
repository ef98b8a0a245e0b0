// What an excavation place is for: a pile the bucket scoops from, or a place it tips out at.
#pragma once

namespace game {

enum class ExcavateType : int { drop = 0, pick = 1 };

}  // namespace game
