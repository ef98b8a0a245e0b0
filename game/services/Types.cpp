/*
 * Lists the service types for the engine's type list in one call, in alphabetical order.
 */
#include "game/services/Types.h"

#include "engine/data/TypeList.h"

namespace game {

// Besides components, the list holds a record, NotifParam, and an enum, Simlies, both described to
// the registry in NotifParam.cpp.
void RegisterServicesTypes() {
  BS_TYPE(AdaptiveBanner);
  BS_TYPE(AdsManager);
  BS_TYPE(AppOpenAdController);
  BS_TYPE(BigBanner);
  BS_TYPE(BigBanner1);
  BS_TYPE(FourtySec_Ad);
  BS_TYPE(HouseAdView);
  BS_TYPE(InternetCheck);
  BS_TYPE(Interstitial2AdController);
  BS_TYPE(Interstitial3AdController);
  BS_TYPE(InterstitialAdController);
  BS_TYPE(MyNotificationScript);
  BS_TYPE(NotifParam);
  BS_TYPE(RewardedAdController);
  BS_TYPE(RewardedInterstitialAdController);
  BS_TYPE(RewardedVideo);
  BS_TYPE(Simlies);
}

}  // namespace game
