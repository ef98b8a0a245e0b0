// The ad facade: one per process, on an object that survives scene loads. Screens call it to
// show or hide the top banner and to show an interstitial; it owns the placements (children of
// its object) and starts the ad provider once consent allows it.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/AdHook.h"

namespace game {

class InterstitialAdController;
class Interstitial2AdController;
class Interstitial3AdController;
class RewardedAdController;
class RewardedInterstitialAdController;
class AppOpenAdController;
class AdaptiveBanner;
class BigBanner;

class AdsManager : public bs::Behaviour, public AdPlacements {
  BS_COMPONENT(AdsManager)

 public:
  // The process-wide facade: the first one created, while it lives.
  static AdsManager* Instance();

  bs::Handle<InterstitialAdController> Interstitial;
  bs::Handle<Interstitial2AdController> Interstitial2;
  bs::Handle<Interstitial3AdController> Interstitial3;
  bs::Handle<RewardedAdController> Rewarded;
  bs::Handle<RewardedInterstitialAdController> RewardedInterstitial;
  bs::Handle<AppOpenAdController> AppOpen;
  bs::Handle<AdaptiveBanner> AdaptiveBanner1;
  bs::Handle<game::BigBanner> BigBanner;
  // Every placement but the top banner uses its test unit.
  bool TestMode = false;
  // The one test device handed to the provider beside "SIMULATOR" (a setting).
  std::string testDeviceId;

  static std::vector<std::string> TestDeviceIds;
  enum class InitState { Unset, Running, Done };
  // The provider's initialisation: not started, running, done. Once per process.
  static InitState _isInitialized;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The level screens reach these through the ad hook; the menus call them directly.
  void ShowBanner() override;
  void HideBanner() override;
  void ShowInterstitial() override;

  // Forgets the process-wide state (tests that start a fresh process).
  static void ResetProcessState();

 private:
  void InitializeAds();
};

}  // namespace game
