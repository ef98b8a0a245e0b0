/*
 * Fills in the two hooks RewardedAdBase leaves open and registers the placement; loading, showing
 * and ad events stay in the base.
 */
#include "game/services/RewardedInterstitialAdController.h"

#include "engine/data/Registry.h"
#include "game/services/AdPlacementFields.h"

namespace game {

// Nothing to add: ShowAd has already asked for a new ad before calling this, except when ads are
// off.
void RewardedInterstitialAdController::NotReady(RewardedVideo*) {}

std::string RewardedInterstitialAdController::RewardLine(const bs::AdReward& r) const {
  return "Rewarded interstitial ad rewarded : " + FormatAmount(r.amount);
}

BS_REGISTER_COMPONENT(RewardedInterstitialAdController) {
  RegisterPlacementFields(r);
  r.Op("LoadAd", static_cast<void (RewardedInterstitialAdController::*)()>(
                     &RewardedInterstitialAdController::LoadAd));
  r.Op("DestroyAd", static_cast<void (RewardedInterstitialAdController::*)()>(
                        &RewardedInterstitialAdController::DestroyAd));
}

}  // namespace game
