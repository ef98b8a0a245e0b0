// Interstitial placement 1: when not ready, hands a show request on to the second placement.
#pragma once

#include "game/services/InterstitialAdBase.h"

namespace game {

class InterstitialAdController : public InterstitialAdBase {
  BS_COMPONENT(InterstitialAdController)

 protected:
  InterstitialAdBase* Next() override;
};

}  // namespace game
