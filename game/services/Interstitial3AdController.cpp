/*
 * Registers the last interstitial placement, which keeps the base's Next and so hands on to
 * nobody.
 */
#include "game/services/Interstitial3AdController.h"

#include "engine/data/Registry.h"
#include "game/services/AdPlacementFields.h"

namespace game {

BS_REGISTER_COMPONENT(Interstitial3AdController) {
  RegisterPlacementFields(r);
  // LoadAd is inherited, so the cast turns a base member pointer into one of this class.
  r.Op("LoadAd",
       static_cast<void (Interstitial3AdController::*)()>(&Interstitial3AdController::LoadAd));
  r.Op("ShowAd",
       static_cast<void (Interstitial3AdController::*)()>(&Interstitial3AdController::ShowAd));
  r.Op("DestroyAd",
       static_cast<void (Interstitial3AdController::*)()>(&Interstitial3AdController::DestroyAd));
}

}  // namespace game
