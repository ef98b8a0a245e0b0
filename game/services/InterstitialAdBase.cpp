/*
 * Holds one interstitial ad at a time and keeps it topped up: Start loads the first, closing a
 * shown ad loads the next, and a show request that finds none ready loads one and passes the
 * request along the Next chain. Loads finish in a callback, which stores the ad through Attach and
 * only then marks the placement loaded.
 */
#include "game/services/InterstitialAdBase.h"

#include "engine/log/Log.h"
#include "engine/services/Services.h"
#include "game/services/AdsManager.h"

namespace game {

void InterstitialAdBase::Start() {
  ApplyTestMode();
  LoadAd();
}

void InterstitialAdBase::OnDestroy() {
  if (ad_) ad_->Destroy();
  ad_.reset();
}

void InterstitialAdBase::LoadAd() {
  if (AdsOff()) return;
  if (ad_) DestroyAd();
  bs::Log::Info("Loading interstitial ad.");
  bs::Handle<InterstitialAdBase> self(this);
  bs::Services::Ads().Load(
      bs::AdKind::Interstitial, _adUnitId,
      [self](std::shared_ptr<bs::FullScreenAd> ad, std::optional<bs::AdError> error) {
        if (error) {
          bs::Log::Error("Interstitial ad failed to load an ad with error : " + error->ToString());
          // A failure is not retried here; the next show request finds no ad ready and loads
          // again.
          return;
        }
        if (!ad) {
          bs::Log::Error(
              "Unexpected error: Interstitial load event fired with null ad and null error.");
          return;
        }
        InterstitialAdBase* me = self.Get();
        if (!me) {
          ad->Destroy();  // the placement went while the ad was loading
          return;
        }
        bs::Log::Info("Interstitial ad loaded with response : " + ad->ResponseInfo());
        me->Attach(ad);
        me->SetLoadedStatus(true);
      });
}

void InterstitialAdBase::Attach(const std::shared_ptr<bs::FullScreenAd>& ad) {
  ad_ = ad;
  bs::Handle<InterstitialAdBase> self(this);
  // The ad holds its own callbacks, so a shared_ptr captured in them would keep it alive for good.
  std::weak_ptr<bs::FullScreenAd> weak = ad;
  ad->events.paid = [](const bs::AdValue& v) {
    bs::Log::Info("Interstitial ad paid " + FormatAdValue(v) + ".");
  };
  ad->events.impression = [] { bs::Log::Info("Interstitial ad recorded an impression."); };
  ad->events.clicked = [] { bs::Log::Info("Interstitial ad was clicked."); };
  ad->events.opened = [] { bs::Log::Info("Interstitial ad full screen content opened."); };
  ad->events.closed = [self, weak] {
    bs::Log::Info("Interstitial ad full screen content closed.");
    InterstitialAdBase* me = self.Get();
    auto closedAd = weak.lock();
    // Only the ad still held here triggers a reload; a late event from a replaced one is ignored.
    // The local `closedAd` keeps the ad alive while LoadAd drops it.
    if (me && closedAd && me->ad_ == closedAd) me->LoadAd();
  };
  ad->events.failedToOpen = [](const bs::AdError& e) {
    bs::Log::Error("Interstitial ad failed to open full screen content with error : " +
                   e.ToString());
  };
}

void InterstitialAdBase::ShowAd() {
  // Returns before the hand-on, so with ads off no other placement is asked.
  if (AdsOff()) {
    SetLoadedStatus(false);
    return;
  }
  if (ad_ && ad_->CanShowAd()) {
    bs::Log::Info("Showing interstitial ad.");
    ad_->Show();
  } else {
    // Refills this placement for a later request, while the current one goes on to the next
    // placement.
    LoadAd();
    bs::Log::Error("Interstitial ad is not ready yet.");
    if (AdsManager::Instance())
      if (InterstitialAdBase* next = Next()) next->ShowAd();
  }
  SetLoadedStatus(false);
}

void InterstitialAdBase::DestroyAd() {
  if (ad_) {
    bs::Log::Info("Destroying interstitial ad.");
    ad_->Destroy();
    ad_.reset();
  }
  SetLoadedStatus(false);
}

}  // namespace game
