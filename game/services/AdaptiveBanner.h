// The top banner: full screen width, at the top. It is created hidden and only appears when a
// screen asks for it. Its unit id is its own under TestMode too.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/services/AdProvider.h"

namespace game {

class AdaptiveBanner : public bs::Behaviour {
  BS_COMPONENT(AdaptiveBanner)

 public:
  std::string _adUnitId;
  // The one test device of the banner's own request configuration (a setting).
  std::string testDeviceId;

  void Start() override;
  void OnDestroy() override;

  void ShowAd();
  void HideAd();
  void DestroyAd();

  bool hasView() const { return static_cast<bool>(view_); }

 private:
  void RequestBanner();
  std::shared_ptr<bs::BannerView> view_;
};

}  // namespace game
