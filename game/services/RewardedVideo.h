// A control's request for a rewarded ad, and the reward it grants: a new sky for the level
// (Index 1) or a level button opened early (Index 2 to 30).
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

namespace game {

class RewardedVideo : public bs::Behaviour {
  BS_COMPONENT(RewardedVideo)

 public:
  // The first one created, while it lives.
  static RewardedVideo* Instance();

  int Index = 0;
  int sid = 0;  // the sky that reward 1 switches to
  bs::Handle<bs::Button> level2, level3, level4, level5, level6, level7, level8, level9, level10,
      level11;

  void Awake() override;

  void ShowRewardedVideo();
  void Show_RewardedInterstitial_Video();
  // Called by the rewarded placements when the ad has earned its reward.
  void RewardAfterAd();
};

}  // namespace game
