// Interstitial placement 2: when not ready, hands a show request on to the third placement.
#pragma once

#include "game/services/InterstitialAdBase.h"

namespace game {

class Interstitial2AdController : public InterstitialAdBase {
  BS_COMPONENT(Interstitial2AdController)

 protected:
  InterstitialAdBase* Next() override;
};

}  // namespace game
