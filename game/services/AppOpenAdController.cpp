/*
 * Loads an app-open ad ahead of time, asks for it on each return to the foreground and loads the
 * next one when it closes. LoadAd's callback stamps an expiry time and passes the ad to Attach,
 * which keeps it and wires its events. ShowAd uses the held ad only while it is ready and not
 * expired; otherwise it starts a load that serves a later return. The unit swap in Start has to
 * come before the first load, which reads the unit id.
 */
#include "game/services/AppOpenAdController.h"

#include "engine/data/Registry.h"
#include "engine/log/Log.h"
#include "engine/services/Services.h"
#include "game/services/AdPlacementFields.h"

namespace game {

void AppOpenAdController::Start() {
  ApplyTestMode();
  LoadAd();
}

void AppOpenAdController::OnDestroy() {
  if (ad_) ad_->Destroy();
  ad_.reset();
}

// The engine tells behaviours once per trip to the background and once on the way back, and
// that one notification is both "resumed from a pause" and "app state is foreground": the ad is
// asked for once per return, never twice in a row.
void AppOpenAdController::OnApplicationPause(bool paused) {
  bs::Log::Info(std::string("App State changed to : ") + (paused ? "Background" : "Foreground"));
  if (!paused) ShowAd();
}

void AppOpenAdController::LoadAd() {
  if (AdsOff()) return;
  // Drops the held ad and turns the indicator off before the request, so an expired or used ad
  // cannot be offered while the new one loads.
  if (ad_) DestroyAd();
  bs::Log::Info("Loading app open ad.");
  bs::Handle<AppOpenAdController> self(this);
  bs::Services::Ads().Load(
      bs::AdKind::AppOpen, _adUnitId,
      [self](std::shared_ptr<bs::FullScreenAd> ad, std::optional<bs::AdError> error) {
        // A failed load is not retried here; the next ShowAd finds no ad and asks again.
        if (error) {
          bs::Log::Error("App open ad failed to load an ad with error : " + error->ToString());
          return;
        }
        if (!ad) {
          bs::Log::Error(
              "Unexpected error: App open ad load event fired with null ad and null error.");
          return;
        }
        AppOpenAdController* me = self.Get();
        if (!me) {
          // The controller went away during the load, so no one is left to hold the ad and it is
          // destroyed here.
          ad->Destroy();
          return;
        }
        bs::Log::Info("App open ad loaded with response : " + ad->ResponseInfo());
        // Counted from the moment the load finished, as a wall-clock time. An ad loaded at time
        // 1000 can be shown while the clock is below 1000 + kExpirySeconds, and no longer when it
        // reaches that.
        me->expireTime_ = bs::Services::WallClock().Now() + kExpirySeconds;
        me->Attach(ad);
        me->SetLoadedStatus(true);
      });
}

void AppOpenAdController::Attach(const std::shared_ptr<bs::FullScreenAd>& ad) {
  ad_ = ad;
  bs::Handle<AppOpenAdController> self(this);
  // The closed handler is stored in the ad itself; a shared pointer captured there would make the
  // ad keep itself alive.
  std::weak_ptr<bs::FullScreenAd> weak = ad;
  ad->events.paid = [](const bs::AdValue& v) {
    bs::Log::Info("App open ad paid " + FormatAdValue(v) + ".");
  };
  ad->events.impression = [] { bs::Log::Info("App open ad recorded an impression."); };
  ad->events.clicked = [] { bs::Log::Info("App open ad was clicked."); };
  ad->events.opened = [] { bs::Log::Info("App open ad full screen content opened."); };
  ad->events.closed = [self, weak] {
    bs::Log::Info("App open ad full screen content closed.");
    AppOpenAdController* me = self.Get();
    auto closedAd = weak.lock();
    // Reloads only if the closed ad is still the held one, so a late event from a replaced ad
    // cannot throw away its successor.
    if (me && closedAd && me->ad_ == closedAd) me->LoadAd();
  };
  ad->events.failedToOpen = [](const bs::AdError& e) {
    bs::Log::Error("App open ad failed to open full screen content with error : " + e.ToString());
  };
}

void AppOpenAdController::ShowAd() {
  if (AdsOff()) {
    SetLoadedStatus(false);
    return;
  }
  if (ad_ && ad_->CanShowAd() && bs::Services::WallClock().Now() < expireTime_) {
    bs::Log::Info("Showing app open ad.");
    ad_->Show();
  } else {
    LoadAd();
    bs::Log::Error("App open ad is not ready yet.");
  }
  SetLoadedStatus(false);
}

void AppOpenAdController::DestroyAd() {
  // Does nothing to the provider when no ad is held, but the indicator is turned off either way.
  if (ad_) {
    bs::Log::Info("Destroying app open ad.");
    ad_->Destroy();
    ad_.reset();
  }
  SetLoadedStatus(false);
}

BS_REGISTER_COMPONENT(AppOpenAdController) {
  RegisterPlacementFields(r);
  r.Op("LoadAd", static_cast<void (AppOpenAdController::*)()>(&AppOpenAdController::LoadAd));
  r.Op("ShowAd", static_cast<void (AppOpenAdController::*)()>(&AppOpenAdController::ShowAd));
  r.Op("DestroyAd", static_cast<void (AppOpenAdController::*)()>(&AppOpenAdController::DestroyAd));
}

}  // namespace game
