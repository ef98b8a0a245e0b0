// Registers the fields every ad placement shares (for the placements' registration blocks).
#pragma once

#include "engine/data/Registry.h"
#include "game/services/AdPlacement.h"

namespace game {

template <class T>
void RegisterPlacementFields(bs::TypeBuilderFor<T>& r) {
  r.Field("AdLoadedStatus",
          static_cast<bs::Handle<bs::GameObject> T::*>(&AdPlacement::AdLoadedStatus));
  r.Field("_adUnitId", static_cast<std::string T::*>(&AdPlacement::_adUnitId));
  r.Field("_testAdUnitId", static_cast<std::string T::*>(&AdPlacement::_testAdUnitId));
}

}  // namespace game
