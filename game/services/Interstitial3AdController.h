// Interstitial placement 3, the last stand-in: when not ready, the request ends here.
#pragma once

#include "game/services/InterstitialAdBase.h"

namespace game {

class Interstitial3AdController : public InterstitialAdBase {
  BS_COMPONENT(Interstitial3AdController)
};

}  // namespace game
