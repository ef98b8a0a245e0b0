/*
 * Passes a finished task to the game manager as one completed objective.
 */
#include "game/level/Counter.h"

#include "engine/data/Registry.h"
#include "game/core/GameManager.h"

namespace game {

void Counter::Complete() {
  GameManager::Instance().TaskComplete();
}

BS_REGISTER_COMPONENT(Counter) {
  r.Op("Complete", &Counter::Complete);
}

}  // namespace game
