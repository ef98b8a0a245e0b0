// The interstitial placement. The game has three that stand in for one another: a show request
// that finds placement 1 not ready hands on to 2, and 2 to 3.
#pragma once

#include <memory>

#include "game/services/AdPlacement.h"

namespace game {

class InterstitialAdBase : public AdPlacement {
 public:
  void Start() override;
  void OnDestroy() override;

  void LoadAd();
  void ShowAd();
  void DestroyAd();

  bool loaded() const { return static_cast<bool>(ad_); }

 protected:
  // The placement a not-ready show request hands on to (none for the last).
  virtual InterstitialAdBase* Next() { return nullptr; }

 private:
  void Attach(const std::shared_ptr<bs::FullScreenAd>& ad);
  std::shared_ptr<bs::FullScreenAd> ad_;
};

}  // namespace game
