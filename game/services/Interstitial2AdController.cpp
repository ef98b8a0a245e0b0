/*
 * Forms the middle link of the interstitial chain; loading and showing are inherited from
 * InterstitialAdBase, and Next names who is asked when no ad is ready.
 */
#include "game/services/Interstitial2AdController.h"

#include "engine/data/Registry.h"
#include "game/services/AdPlacementFields.h"
#include "game/services/AdsManager.h"
#include "game/services/Interstitial3AdController.h"

namespace game {

InterstitialAdBase* Interstitial2AdController::Next() {
  AdsManager* ads = AdsManager::Instance();
  // Null, from a missing manager or an empty slot, ends the chain here.
  return ads ? ads->Interstitial3.Get() : nullptr;
}

BS_REGISTER_COMPONENT(Interstitial2AdController) {
  RegisterPlacementFields(r);
  r.Op("LoadAd",
       static_cast<void (Interstitial2AdController::*)()>(&Interstitial2AdController::LoadAd));
  r.Op("ShowAd",
       static_cast<void (Interstitial2AdController::*)()>(&Interstitial2AdController::ShowAd));
  r.Op("DestroyAd",
       static_cast<void (Interstitial2AdController::*)()>(&Interstitial2AdController::DestroyAd));
}

}  // namespace game
