// Shared names of input axes, tags and layer masks.
#pragma once

#include <string>

#include "engine/scene/Layers.h"

namespace game {

struct Statics {
  Statics() = delete;

  static inline const std::string Horizontal = "Horizontal";
  static inline const std::string Vertical = "Vertical";
  // The rear-machine stick has axes of its own, apart from the driving ones.
  static inline const std::string HorizontalRearInput = "Horizontal1";
  static inline const std::string VerticalRearInput = "Vertical1";
  static inline const std::string player = "Player";
  static inline const std::string enemy = "Enemy";
  static inline const int bodyLayer = bs::LayerMask::GetMask({"Controller"});
  // Every layer but 9 and 10, which hold the vehicles' bodies and parts.
  static inline const int shootLayers = ~((1 << 9) | (1 << 10));
  static inline const std::string headBone = "Head";
};

}  // namespace game
