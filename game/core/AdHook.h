// The ad placements the level screens ask for. The process-wide ad facade fills the hook when
// it is created and empties it when it goes; without one (no ad service, tests, a headless
// run) every request is skipped and the screens behave the same, minus the ads.
#pragma once

namespace game {

class AdPlacements {
 public:
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void ShowInterstitial() = 0;

 protected:
  ~AdPlacements() = default;
};

// The facade that filled the hook, or null.
AdPlacements* Ads();
// Called by the facade with itself when it is created, and with null when it is destroyed.
void SetAds(AdPlacements* facade);

}  // namespace game
