/*
 * Holds the process-wide facade pointer, null until set, without owning it.
 */
#include "game/core/AdHook.h"

namespace game {

namespace {
AdPlacements* gAds = nullptr;
}  // namespace

AdPlacements* Ads() {
  return gAds;
}

void SetAds(AdPlacements* facade) {
  gAds = facade;
}

}  // namespace game
