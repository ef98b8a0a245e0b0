/*
 * Keeps one ad facade for the process and starts the ad provider when consent allows. Awake
 * settles which instance is the facade, and Start goes on only for that one. Start may reach
 * InitializeAds twice, at once and after consent gathering; the static _isInitialized lets only
 * one attempt run at a time and none after success. Show and hide calls pass straight to a
 * placement and do nothing when it is unset.
 */
#include "game/services/AdsManager.h"

#include "engine/data/Registry.h"
#include "engine/log/Log.h"
#include "engine/scene/Engine.h"
#include "engine/services/Services.h"
#include "game/core/SceneSingleton.h"
#include "game/services/AdaptiveBanner.h"
#include "game/services/AppOpenAdController.h"
#include "game/services/BigBanner.h"
#include "game/services/HouseAdView.h"
#include "game/services/Interstitial2AdController.h"
#include "game/services/Interstitial3AdController.h"
#include "game/services/InterstitialAdController.h"
#include "game/services/RewardedAdController.h"
#include "game/services/RewardedInterstitialAdController.h"

namespace game {

std::vector<std::string> AdsManager::TestDeviceIds;
AdsManager::InitState AdsManager::_isInitialized = AdsManager::InitState::Unset;

AdsManager* AdsManager::Instance() {
  return SceneSingleton<AdsManager>::Cached();
}

void AdsManager::ResetProcessState() {
  // If the old instance stayed set and alive, Awake would take the next facade for a copy and
  // destroy it.
  SceneSingleton<AdsManager>::Set(nullptr);
  SetAds(nullptr);
  TestDeviceIds.clear();
  _isInitialized = InitState::Unset;
}

void AdsManager::Awake() {
  // The first facade of the process is the one; it stays for the whole run. A scene that holds
  // a facade and is opened again brings a copy, which goes at once with its placements, so no
  // ad is loaded twice.
  if (AdsManager* first = Instance(); first && first != this) {
    // Switched off before the destroy, so the placements under it do not start in the meantime.
    gameObject()->SetActive(false);
    bs::Destroy(gameObject());
    return;
  }
  SceneSingleton<AdsManager>::Set(this);
  SetAds(this);
  bs::DontDestroyOnLoad(gameObject());
}

void AdsManager::OnDestroy() {
  // A copy turned away in Awake can end here too; the check keeps it from clearing the hook of the
  // living facade.
  if (Ads() == this) SetAds(nullptr);
}

void AdsManager::Start() {
  if (Instance() != this) return;
  bs::AdProvider& ads = bs::Services::Ads();
  TestDeviceIds = {"SIMULATOR", testDeviceId};
  // These settings come before the first possible InitializeAds, so they are in force when the
  // provider starts.
  ads.SetRaiseEventsOnMainThread(true);
  ads.SetTestDeviceIds(TestDeviceIds);
  HouseAdView::EnsureFor(ads);
  // Requests may already be allowed before the consent answer arrives; the ads then need not wait
  // for it.
  if (ads.CanRequestAds()) InitializeAds();
  bs::Handle<AdsManager> self(this);
  ads.GatherConsent([self](std::optional<bs::AdError> error) {
    if (error)
      bs::Log::Error("Consent gathering failed with error : " + error->ToString());
    else
      bs::Log::Info("Consent updated.");
    // Asked even after an error: a failed consent update does not by itself rule out requests, and
    // CanRequestAds has the last word.
    if (AdsManager* me = self.Get(); me && bs::Services::Ads().CanRequestAds()) me->InitializeAds();
  });
}

void AdsManager::InitializeAds() {
  if (_isInitialized != InitState::Unset) return;
  // Set before the call, so that an answer given at once is not overwritten: Running must come
  // before Done or Unset.
  _isInitialized = InitState::Running;
  bs::Log::Info("Initializing the ad provider.");
  // Captures no facade and writes only static state, so the result is recorded even if the object
  // has gone.
  bs::Services::Ads().Initialize([](const std::vector<bs::AdapterStatus>* status) {
    if (!status) {
      bs::Log::Error("Ad provider initialization failed.");
      _isInitialized = InitState::Unset;  // the next consent update tries again
      return;
    }
    for (const auto& a : *status) bs::Log::Info("Adapter " + a.name + " is " + a.state);
    _isInitialized = InitState::Done;
  });
}

void AdsManager::ShowBanner() {
  if (AdaptiveBanner* b = AdaptiveBanner1.Get()) b->ShowAd();
}

void AdsManager::HideBanner() {
  if (AdaptiveBanner* b = AdaptiveBanner1.Get()) b->HideAd();
}

void AdsManager::ShowInterstitial() {
  if (InterstitialAdController* i = Interstitial.Get()) i->ShowAd();
}

BS_REGISTER_COMPONENT(AdsManager) {
  r.Field("Interstitial", &AdsManager::Interstitial);
  r.Field("Interstitial2", &AdsManager::Interstitial2);
  r.Field("Interstitial3", &AdsManager::Interstitial3);
  r.Field("Rewarded", &AdsManager::Rewarded);
  r.Field("RewardedInterstitial", &AdsManager::RewardedInterstitial);
  r.Field("AppOpen", &AdsManager::AppOpen);
  r.Field("AdaptiveBanner1", &AdsManager::AdaptiveBanner1);
  r.Field("BigBanner", &AdsManager::BigBanner);
  r.Field("TestMode", &AdsManager::TestMode);
  r.Field("testDeviceId", &AdsManager::testDeviceId);
  r.Op("ShowBanner", &AdsManager::ShowBanner);
  r.Op("HideBanner", &AdsManager::HideBanner);
  r.Op("ShowInterstitial", &AdsManager::ShowInterstitial);
}

}  // namespace game
