// The smileys a reminder can carry, and the emoji each stands for.
#pragma once

#include <array>
#include <cstdint>

namespace game {

enum class Simlies : int32_t {
  smilie = 0,
  WOW = 1,
  ThumbsUp = 2,
  Car = 3,
  Robot = 4,
  Medal = 5,
  Snake = 6,
  Bee = 7,
  Bike = 8,
  Gun = 9,
  AirPlane = 10,
  Heart = 11,
  GiftBox = 12,
};

// At each smiley's index, its emoji.
inline constexpr std::array<const char*, 13> kSimlieEmoji = {
    "😀", "😮", "👍", "🏎", "🤖", "🏆", "🐍", "🐝", "🏍", "🔫", "🛩", "😍", "🎁",
};

}  // namespace game
