/*
 * Keeps at most one banner view, requested once the provider's initialisation answers, and shows,
 * hides or destroys it on demand. RequestBanner is the one place that makes a view, and ShowAd
 * falls back on it when there is none. The ads-off setting is read at each request and each show,
 * so a banner already up goes away at the next ShowAd after the setting changes.
 */
#include "game/services/AdaptiveBanner.h"

#include "engine/data/Registry.h"
#include "engine/log/Log.h"
#include "engine/services/Services.h"
#include "game/services/AdPlacement.h"

namespace game {

void AdaptiveBanner::Start() {
  bs::AdProvider& ads = bs::Services::Ads();
  ads.SetTestDeviceIds({"SIMULATOR", testDeviceId});
  // The answer may come after this component is gone; the handle then yields null and no banner is
  // requested.
  bs::Handle<AdaptiveBanner> self(this);
  ads.Initialize([self](const std::vector<bs::AdapterStatus>*) {
    if (AdaptiveBanner* me = self.Get()) me->RequestBanner();
  });
}

void AdaptiveBanner::OnDestroy() {
  if (view_) view_->Destroy();
  view_.reset();
}

void AdaptiveBanner::RequestBanner() {
  if (AdPlacement::AdsOff()) return;
  // The old view is destroyed explicitly before view_ is given the new one.
  if (view_) view_->Destroy();
  view_ = bs::Services::Ads().CreateBanner(_adUnitId, bs::BannerSize::AnchoredAdaptiveFullWidth,
                                           bs::BannerPosition::Top);
  view_->onLoadFailed = [](const bs::AdError& e) {
    bs::Log::Error("Banner view failed to load an ad with error : " + e.ToString());
  };
  view_->Load();
  // Loading goes on while hidden, so the banner does not appear before ShowAd asks for it.
  view_->Hide();
}

void AdaptiveBanner::ShowAd() {
  if (AdPlacement::AdsOff()) {
    if (view_) view_->Hide();
    return;
  }
  if (!view_) {
    RequestBanner();  // stays hidden until the next request to show
    return;
  }
  view_->Hide();
  bs::Log::Info("Showing banner view.");
  view_->Show();
}

void AdaptiveBanner::HideAd() {
  if (!view_) return;
  bs::Log::Info("Hiding banner view.");
  view_->Hide();
}

void AdaptiveBanner::DestroyAd() {
  if (!view_) return;
  bs::Log::Info("Destroying banner view.");
  view_->Destroy();
  view_.reset();
}

BS_REGISTER_COMPONENT(AdaptiveBanner) {
  r.Field("_adUnitId", &AdaptiveBanner::_adUnitId);
  r.Field("testDeviceId", &AdaptiveBanner::testDeviceId);
  r.Op("ShowAd", &AdaptiveBanner::ShowAd);
  r.Op("HideAd", &AdaptiveBanner::HideAd);
  r.Op("DestroyAd", &AdaptiveBanner::DestroyAd);
}

}  // namespace game
