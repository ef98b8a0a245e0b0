#include "game/services/Types.h"

#include "engine/data/TypeList.h"

namespace game {

// One BS_TYPE(Class); line for each class of this folder that scene files name.
void RegisterServicesTypes() {}

}  // namespace game
