// The rewarded placement. With no ad ready, the child is not left waiting: an interstitial is
// asked for and the reward is granted at once.
#pragma once

#include "game/services/RewardedAdBase.h"

namespace game {

class RewardedAdController : public RewardedAdBase {
  BS_COMPONENT(RewardedAdController)

 public:
  RewardedAdController() : RewardedAdBase(bs::AdKind::Rewarded, "Rewarded ad") {}

 protected:
  void NotReady(RewardedVideo* requester) override;
  std::string RewardLine(const bs::AdReward& r) const override;
};

}  // namespace game
