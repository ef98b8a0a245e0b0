/*
 * Holds one full-screen ad at a time and takes it through loading, showing and reloading. Start
 * asks for the first ad; the load callback attaches the event handlers and then reports it as
 * loaded. ShowAd remembers who asked, because the reward is paid later, from the impression event,
 * and closing the ad starts the next load.
 */
#include "game/services/RewardedAdBase.h"

#include "engine/log/Log.h"
#include "engine/services/Services.h"
#include "game/services/RewardedVideo.h"

namespace game {

void RewardedAdBase::Start() {
  ApplyTestMode();
  LoadAd();
}

// Tears the ad down directly rather than through DestroyAd, so no status change or log line is
// made while the component goes.
void RewardedAdBase::OnDestroy() {
  if (ad_) ad_->Destroy();
  ad_.reset();
}

void RewardedAdBase::LoadAd() {
  if (AdsOff()) return;
  if (ad_) DestroyAd();
  bs::Log::Info("Loading " + Lower() + ".");
  // The load may finish after this component is gone, so the callback goes through a handle and
  // keeps its own copy of the label for logging.
  bs::Handle<RewardedAdBase> self(this);
  std::string label = label_;
  bs::Services::Ads().Load(
      kind_, _adUnitId,
      [self, label](std::shared_ptr<bs::FullScreenAd> ad, std::optional<bs::AdError> error) {
        if (error) {
          bs::Log::Error(label + " failed to load an ad with error : " + error->ToString());
          return;
        }
        if (!ad) {
          bs::Log::Error("Unexpected error: " + label +
                         " load event fired with null ad and null error.");
          return;
        }
        // With no placement left to own it, a late ad is destroyed here instead of being kept.
        RewardedAdBase* me = self.Get();
        if (!me) {
          ad->Destroy();
          return;
        }
        bs::Log::Info(label + " loaded with response : " + ad->ResponseInfo());
        me->Attach(ad);
        me->SetLoadedStatus(true);
      });
}

void RewardedAdBase::Attach(const std::shared_ptr<bs::FullScreenAd>& ad) {
  ad_ = ad;
  bs::Handle<RewardedAdBase> self(this);
  std::string label = label_;
  ad->events.paid = [label](const bs::AdValue& v) {
    bs::Log::Info(label + " paid " + FormatAdValue(v) + ".");
  };
  ad->events.impression = [self, label] {
    if (RewardedAdBase* me = self.Get())
      if (RewardedVideo* r = me->requester_.Get()) r->RewardAfterAd();
    bs::Log::Info(label + " recorded an impression.");
  };
  ad->events.clicked = [label] { bs::Log::Info(label + " was clicked."); };
  ad->events.opened = [label] { bs::Log::Info(label + " full screen content opened."); };
  ad->events.closed = [self, label] {
    if (RewardedAdBase* me = self.Get()) me->LoadAd();
    bs::Log::Info(label + " full screen content closed.");
  };
  ad->events.failedToOpen = [label](const bs::AdError& e) {
    bs::Log::Error(label + " failed to open full screen content with error : " + e.ToString());
  };
}

void RewardedAdBase::ShowAd(RewardedVideo* requester) {
  // Stored before the ad is shown, since the impression handler looks the requester up here.
  requester_ = requester;
  if (AdsOff()) {
    // Ads are off: the request is "not ready" without a word in the log.
    NotReady(requester);
    SetLoadedStatus(false);
    return;
  }
  if (ad_ && ad_->CanShowAd()) {
    bs::Log::Info("Showing " + Lower() + ".");
    bs::Handle<RewardedAdBase> self(this);
    ad_->Show([self](const bs::AdReward& r) {
      if (RewardedAdBase* me = self.Get()) bs::Log::Info(me->RewardLine(r));
    });
  } else {
    // An ad that is held but can no longer be shown also ends up here; LoadAd destroys it before
    // asking for another.
    LoadAd();
    bs::Log::Error(Say(" is not ready yet."));
    NotReady(requester);
  }
  SetLoadedStatus(false);
}

void RewardedAdBase::DestroyAd() {
  if (ad_) {
    bs::Log::Info("Destroying " + Lower() + ".");
    ad_->Destroy();
    ad_.reset();
  }
  SetLoadedStatus(false);
}

}  // namespace game
