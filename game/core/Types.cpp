/*
 * Gathers the core types' registrations in one call, one line each.
 */
#include "game/core/Types.h"

#include "engine/data/TypeList.h"

namespace game {

void RegisterCoreTypes() {
  BS_TYPE(GSFDemo);
  BS_TYPE(HandedLayout);
  BS_TYPE(Site);
  BS_TYPE(VoicePlayer);
}

}  // namespace game
