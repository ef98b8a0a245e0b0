#include "game/frontend/Types.h"

#include "engine/data/TypeList.h"

namespace game {

void RegisterFrontendTypes() {
  BS_TYPE(GSF_QuickStart);
}

}  // namespace game
