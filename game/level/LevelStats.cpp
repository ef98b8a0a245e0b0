/*
 * Registers the camera framing and instruction text under the field names that scene data uses for
 * them.
 */
#include "game/level/LevelStats.h"

#include "engine/data/Registry.h"

namespace game {

BS_REGISTER_COMPONENT(LevelStats) {
  r.Field("distance", &LevelStats::distance)
      .Field("height", &LevelStats::height)
      .Field("level_Instructions", &LevelStats::level_Instructions);
}

}  // namespace game
