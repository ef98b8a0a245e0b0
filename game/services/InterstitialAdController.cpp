/*
 * Forms the head of the interstitial chain: a request that starts here can pass through Next to
 * the placements behind it.
 */
#include "game/services/InterstitialAdController.h"

#include "engine/data/Registry.h"
#include "game/services/AdPlacementFields.h"
#include "game/services/AdsManager.h"
#include "game/services/Interstitial2AdController.h"

namespace game {

InterstitialAdBase* InterstitialAdController::Next() {
  AdsManager* ads = AdsManager::Instance();
  // Looked up on each request, so it follows whatever the manager holds then; null means nobody is
  // asked.
  return ads ? ads->Interstitial2.Get() : nullptr;
}

BS_REGISTER_COMPONENT(InterstitialAdController) {
  RegisterPlacementFields(r);
  // The cast is needed for the type: the address of an inherited method is a pointer to a base
  // member.
  r.Op("LoadAd",
       static_cast<void (InterstitialAdController::*)()>(&InterstitialAdController::LoadAd));
  r.Op("ShowAd",
       static_cast<void (InterstitialAdController::*)()>(&InterstitialAdController::ShowAd));
  r.Op("DestroyAd",
       static_cast<void (InterstitialAdController::*)()>(&InterstitialAdController::DestroyAd));
}

}  // namespace game
