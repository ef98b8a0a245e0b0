/*
 * Keeps one medium-rectangle banner view and moves it between loading, shown and hidden. Start
 * asks for a load at once, so that a later ShowAd has a view to reveal; LoadAd makes the view when
 * there is none, and it is kept until DestroyAd or OnDestroy drops it. The result of a load comes
 * back through the view's callbacks, which pass success on to SetLoadedStatus.
 */
#include "game/services/BigBanner.h"

#include "engine/data/Registry.h"
#include "engine/log/Log.h"
#include "engine/services/Services.h"
#include "game/services/AdPlacementFields.h"

namespace game {

void BigBanner::Start() {
  ApplyTestMode();
  LoadAd();
}

void BigBanner::OnDestroy() {
  if (view_) view_->Destroy();
  view_.reset();
}

void BigBanner::CreateBannerView() {
  bs::Log::Info("Creating banner view.");
  if (view_) DestroyAd();
  view_ = bs::Services::Ads().CreateBanner(_adUnitId, bs::BannerSize::MediumRectangle,
                                           bs::BannerPosition::BottomLeft);
  // The view holds these callbacks, so capturing it by shared_ptr would make it keep itself alive.
  // The handle covers the other side: the component may be gone by the time a load finishes.
  std::weak_ptr<bs::BannerView> weak = view_;
  bs::Handle<BigBanner> self(this);
  view_->onLoaded = [weak, self] {
    if (auto v = weak.lock())
      bs::Log::Info("Banner view loaded an ad with response : " + v->ResponseInfo());
    if (BigBanner* me = self.Get()) me->SetLoadedStatus(true);
  };
  view_->onLoadFailed = [](const bs::AdError& e) {
    bs::Log::Error("Banner view failed to load an ad with error : " + e.ToString());
  };
  view_->events.paid = [](const bs::AdValue& v) {
    bs::Log::Info("Banner view paid " + FormatAdValue(v) + ".");
  };
  view_->events.impression = [] { bs::Log::Info("Banner view recorded an impression."); };
  view_->events.clicked = [] { bs::Log::Info("Banner view was clicked."); };
  view_->events.opened = [] { bs::Log::Info("Banner view full screen content opened."); };
  view_->events.closed = [] { bs::Log::Info("Banner view full screen content closed."); };
  bs::Log::Info("Banner view created.");
}

void BigBanner::LoadAd() {
  if (AdsOff()) return;
  if (!view_) CreateBannerView();
  bs::Log::Info("Loading banner ad.");
  // A view that already exists is loaded again, not replaced.
  view_->Load();
  // Hiding comes straight after the request, so the banner waits for ShowAd.
  view_->Hide();
}

void BigBanner::ShowAd() {
  if (AdsOff()) {
    // Turning ads off does not remove a banner already on screen, so a show request takes it down
    // here.
    if (view_) view_->Hide();
    return;
  }
  if (!view_) {
    LoadAd();  // stays hidden until the next request to show
    return;
  }
  view_->Hide();
  bs::Log::Info("Showing banner view.");
  view_->Show();
}

void BigBanner::HideAd() {
  if (!view_) return;
  bs::Log::Info("Hiding banner view.");
  view_->Hide();
}

void BigBanner::DestroyAd() {
  bs::Log::Info("Destroying banner view.");
  if (view_) view_->Destroy();
  view_.reset();
  SetLoadedStatus(false);
}

BS_REGISTER_COMPONENT(BigBanner) {
  RegisterPlacementFields(r);
  r.Op("LoadAd", static_cast<void (BigBanner::*)()>(&BigBanner::LoadAd));
  r.Op("ShowAd", static_cast<void (BigBanner::*)()>(&BigBanner::ShowAd));
  r.Op("HideAd", static_cast<void (BigBanner::*)()>(&BigBanner::HideAd));
  r.Op("DestroyAd", static_cast<void (BigBanner::*)()>(&BigBanner::DestroyAd));
}

}  // namespace game
