// The medium-rectangle banner, bottom-left. Panels that carry a BigBanner1 marker show it while
// they are up.
#pragma once

#include <memory>

#include "game/services/AdPlacement.h"

namespace game {

class BigBanner : public AdPlacement {
  BS_COMPONENT(BigBanner)

 public:
  void Start() override;
  void OnDestroy() override;

  void LoadAd();
  void ShowAd();
  void HideAd();
  void DestroyAd();

  bool hasView() const { return static_cast<bool>(view_); }

 private:
  void CreateBannerView();
  std::shared_ptr<bs::BannerView> view_;
};

}  // namespace game
