// Per-level camera framing and the instruction text, kept on the level's root object.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

class LevelStats : public bs::Behaviour {
  BS_COMPONENT(LevelStats)

 public:
  float distance = 0;
  float height = 0;
  std::string level_Instructions;
};

}  // namespace game
