// The ad facade and its placements built in code on the recording ad provider, as the consent
// scene holds them. Each placement has its own unit id ("own-...") and test unit ("test-..."),
// so a test can tell which placement asked for what.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/services/RecordingServices.h"
#include "game/core/PrefKeys.h"
#include "game/services/AdaptiveBanner.h"
#include "game/services/AdsManager.h"
#include "game/services/AppOpenAdController.h"
#include "game/services/BigBanner.h"
#include "game/services/Interstitial2AdController.h"
#include "game/services/Interstitial3AdController.h"
#include "game/services/InterstitialAdController.h"
#include "game/services/RewardedAdController.h"
#include "game/services/RewardedInterstitialAdController.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/StoreSupport.h"

namespace game::test {

class AdsTest : public bs::test::EngineTest {
 protected:
  void SetUp() override {
    data = std::make_unique<bs::test::TempDataDir>();
    services = std::make_unique<bs::RecordingServices>();
    EngineTest::SetUp();
    AdsManager::ResetProcessState();
  }
  void TearDown() override {
    EngineTest::TearDown();
    AdsManager::ResetProcessState();
    services.reset();
    data.reset();
  }

  template <class T>
  T* Placement(bs::GameObject* parent, const std::string& name) {
    bs::GameObject* go = engine->CreateGameObject(name);
    go->transform()->SetParent(parent->transform(), false);
    T* p = go->template AddComponent<T>();
    if constexpr (std::is_base_of_v<AdPlacement, T>) {
      p->_adUnitId = "own-" + name;
      p->_testAdUnitId = "test-" + name;
      bs::GameObject* status = engine->CreateGameObject(name + "Status");
      status->transform()->SetParent(go->transform(), false);
      status->SetActive(false);
      p->AdLoadedStatus = status;
    } else {
      p->_adUnitId = "own-" + name;
    }
    return p;
  }

  // The facade with every placement; Start runs on the first frame.
  AdsManager* MakeFacade(bool testMode = false, bool withAppOpen = true) {
    bs::GameObject* go = engine->CreateGameObject("AdsManager");
    AdsManager* ads = go->AddComponent<AdsManager>();
    ads->TestMode = testMode;
    ads->testDeviceId = "device-under-test";
    ads->Interstitial = Placement<InterstitialAdController>(go, "i1");
    ads->Interstitial2 = Placement<Interstitial2AdController>(go, "i2");
    ads->Interstitial3 = Placement<Interstitial3AdController>(go, "i3");
    ads->Rewarded = Placement<RewardedAdController>(go, "rewarded");
    ads->RewardedInterstitial = Placement<RewardedInterstitialAdController>(go, "rewint");
    if (withAppOpen) ads->AppOpen = Placement<AppOpenAdController>(go, "appopen");
    AdaptiveBanner* top = Placement<AdaptiveBanner>(go, "top");
    top->testDeviceId = "banner-device";
    ads->AdaptiveBanner1 = top;
    ads->BigBanner = Placement<game::BigBanner>(go, "mrec");
    Frame();
    return ads;
  }

  bs::RecordingAdProvider& provider() { return *services->ads; }
  // Answers every initialisation asked for so far (the facade's and the top banner's).
  void FinishInitialisations() {
    while (!provider().initRequests.empty()) provider().FinishInitialize(true);
  }
  // The loads a placement asked for, by unit id, in order.
  std::vector<bs::RecordingAdProvider::LoadRequest*> LoadsOf(const std::string& unit) {
    std::vector<bs::RecordingAdProvider::LoadRequest*> out;
    for (auto& l : provider().loads)
      if (l.unitId == unit) out.push_back(&l);
    return out;
  }
  // Answers the latest load of `unit` with an ad.
  std::shared_ptr<bs::RecordedAd> Fill(const std::string& unit) {
    auto loads = LoadsOf(unit);
    EXPECT_FALSE(loads.empty()) << unit;
    if (loads.empty()) return nullptr;
    return provider().Fill(loads.back());
  }
  int Errors(const std::string& fragment) const {
    int n = 0;
    for (auto& l : log->lines())
      if (l.level == bs::LogLevel::Error && l.text == fragment) ++n;
    return n;
  }
  int ErrorLines() const {
    int n = 0;
    for (auto& l : log->lines())
      if (l.level == bs::LogLevel::Error) ++n;
    return n;
  }

  std::unique_ptr<bs::test::TempDataDir> data;
  std::unique_ptr<bs::RecordingServices> services;
};

}  // namespace game::test
