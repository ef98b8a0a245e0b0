// The rewarded-interstitial placement. With no ad ready it only reloads: no interstitial and no
// reward.
#pragma once

#include "game/services/RewardedAdBase.h"

namespace game {

class RewardedInterstitialAdController : public RewardedAdBase {
  BS_COMPONENT(RewardedInterstitialAdController)

 public:
  RewardedInterstitialAdController()
      : RewardedAdBase(bs::AdKind::RewardedInterstitial, "Rewarded interstitial ad") {}

 protected:
  void NotReady(RewardedVideo* requester) override;
  std::string RewardLine(const bs::AdReward& r) const override;
};

}  // namespace game
