/*
 * Decides what the rewarded placement does when RewardedAdBase::ShowAd has nothing to show,
 * whether ads are off or none is ready.
 */
#include "game/services/RewardedAdController.h"

#include "engine/data/Registry.h"
#include "game/services/AdPlacementFields.h"
#include "game/services/AdsManager.h"
#include "game/services/RewardedVideo.h"

namespace game {

void RewardedAdController::NotReady(RewardedVideo* requester) {
  // Without an AdsManager there is neither an interstitial nor a reward.
  if (AdsManager* ads = AdsManager::Instance()) {
    ads->ShowInterstitial();
    if (requester) requester->RewardAfterAd();
  }
}

std::string RewardedAdController::RewardLine(const bs::AdReward& r) const {
  return "Rewarded ad granted a reward: " + FormatAmount(r.amount) + " " + r.type;
}

BS_REGISTER_COMPONENT(RewardedAdController) {
  RegisterPlacementFields(r);
  // LoadAd is inherited, so its address has the base class's pointer type; the cast turns it into
  // a member of the registered class.
  r.Op("LoadAd", static_cast<void (RewardedAdController::*)()>(&RewardedAdController::LoadAd));
  r.Op("DestroyAd",
       static_cast<void (RewardedAdController::*)()>(&RewardedAdController::DestroyAd));
}

}  // namespace game
