/*
 * Passes a request to one of the two rewarded placements held by AdsManager and later turns the
 * placement's callback into a game effect. Both Show methods hand over this component as the
 * requester, and the placement calls RewardAfterAd when the reward is due. If AdsManager or the
 * placement is missing, the request ends there with no reward.
 */
#include "game/services/RewardedVideo.h"

#include "engine/data/Registry.h"
#include "game/core/SceneSingleton.h"
#include "game/level/GSF_GameController.h"
#include "game/services/AdsManager.h"
#include "game/services/RewardedAdController.h"
#include "game/services/RewardedInterstitialAdController.h"

namespace game {

RewardedVideo* RewardedVideo::Instance() {
  return SceneSingleton<RewardedVideo>::Find();
}

void RewardedVideo::Awake() {
  SceneSingleton<RewardedVideo>::Claim(this);
}

void RewardedVideo::ShowRewardedVideo() {
  if (AdsManager* ads = AdsManager::Instance())
    if (RewardedAdController* r = ads->Rewarded.Get()) r->ShowAd(this);
}

void RewardedVideo::Show_RewardedInterstitial_Video() {
  if (AdsManager* ads = AdsManager::Instance())
    if (RewardedInterstitialAdController* r = ads->RewardedInterstitial.Get()) r->ShowAd(this);
}

// Index alone picks the reward. Values outside 1 to 30, an empty button handle or a missing game
// controller make the call do nothing.
void RewardedVideo::RewardAfterAd() {
  if (Index == 1) {
    if (GSF_GameController* gc = GSF_GameController::instance()) gc->Click_Sky(sid);
    return;
  }
  // 2..11 open level2..level11; 12..21 and 22..30 open the same buttons again in turn.
  if (Index < 2 || Index > 30) return;
  const bs::Handle<bs::Button>* buttons[] = {&level2, &level3, &level4, &level5,  &level6,
                                             &level7, &level8, &level9, &level10, &level11};
  // Index 2 gives slot 0 (level2), 21 gives 19 % 10 = 9 (level11) and 30 gives 28 % 10 = 8
  // (level10). The range check above keeps the slot from going negative.
  int slot = (Index - 2) % 10;
  if (bs::Button* b = buttons[slot]->Get()) {
    b->SetEnabled(true);
    b->interactable = true;
  }
}

BS_REGISTER_COMPONENT(RewardedVideo) {
  r.Field("Index", &RewardedVideo::Index);
  r.Field("sid", &RewardedVideo::sid);
  r.Field("level2", &RewardedVideo::level2);
  r.Field("level3", &RewardedVideo::level3);
  r.Field("level4", &RewardedVideo::level4);
  r.Field("level5", &RewardedVideo::level5);
  r.Field("level6", &RewardedVideo::level6);
  r.Field("level7", &RewardedVideo::level7);
  r.Field("level8", &RewardedVideo::level8);
  r.Field("level9", &RewardedVideo::level9);
  r.Field("level10", &RewardedVideo::level10);
  r.Field("level11", &RewardedVideo::level11);
  r.Op("ShowRewardedVideo", &RewardedVideo::ShowRewardedVideo);
  r.Op("Show_RewardedInterstitial_Video", &RewardedVideo::Show_RewardedInterstitial_Video);
  r.Op("RewardAfterAd", &RewardedVideo::RewardAfterAd);
}

}  // namespace game
