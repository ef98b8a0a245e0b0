// The app-open placement: shown when the app comes back to the foreground. A loaded ad is good
// for four hours; an older one is not shown and a fresh one is loaded instead.
#pragma once

#include <memory>

#include "game/services/AdPlacement.h"

namespace game {

class AppOpenAdController : public AdPlacement {
  BS_COMPONENT(AppOpenAdController)

 public:
  static constexpr double kExpirySeconds = 4 * 3600.0;

  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  void LoadAd();
  void ShowAd();
  void DestroyAd();

  bool loaded() const { return static_cast<bool>(ad_); }

 private:
  void Attach(const std::shared_ptr<bs::FullScreenAd>& ad);
  std::shared_ptr<bs::FullScreenAd> ad_;
  double expireTime_ = 0;  // wall clock
};

}  // namespace game
