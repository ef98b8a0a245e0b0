/*
 * Checks the ad facade and its placements against a recording provider that answers when a test
 * tells it to. MakeFacade starts the loads, Fill or Fail answers one of them, and the test then
 * raises the ad's events by hand and looks at shows, further loads, log lines and level buttons.
 * The facade's instance and initialisation state are static, so tests depend on the fixture for a
 * fresh start. Rewards are followed through RewardedVideo, which opens a level button by index.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/services/BigBanner1.h"
#include "game/services/FourtySec_Ad.h"
#include "game/services/RewardedVideo.h"
#include "tests/game/services/AdsTestSupport.h"

namespace game::test {
namespace {

using bs::AdKind;

// Turning the panel off and on runs the marker's disable and enable paths with no facade to call.
// The reward is withheld too, unlike the case where a facade exists but its ad is not ready.
TEST_F(AdsTest, WithoutAFacadeEveryAdCallIsSkipped) {
  bs::GameObject* panel = engine->CreateGameObject("Panel");
  panel->AddComponent<BigBanner1>();
  RewardedVideo* rv = engine->CreateGameObject("Reward")->AddComponent<RewardedVideo>();
  bs::GameObject* b = engine->CreateGameObject("Level2");
  rv->Index = 2;
  rv->level2 = b->AddComponent<bs::Button>();
  rv->level2->interactable = false;
  Frame();
  panel->SetActive(false);
  panel->SetActive(true);
  rv->ShowRewardedVideo();
  rv->Show_RewardedInterstitial_Video();
  Frame();
  EXPECT_EQ(AdsManager::Instance(), nullptr);
  EXPECT_TRUE(provider().loads.empty());
  EXPECT_TRUE(provider().banners.empty());
  EXPECT_FALSE(rv->level2->interactable);  // no ad, no reward
  EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(AdsTest, TheFacadeIsTheFirstOneAndSurvivesSceneLoads) {
  AdsManager* first = MakeFacade();
  EXPECT_EQ(AdsManager::Instance(), first);
  EXPECT_EQ(game::Ads(), first);  // the level screens' hook
  EXPECT_EQ(first->gameObject()->scene(), &engine->persistentScene());
  size_t loads = provider().loads.size();
  // The scene that held it, opened again, brings a copy: it goes with its placements.
  bs::GameObject* copy = engine->CreateGameObject("AdsManager");
  // Kept inactive until the placement is attached, so the copy wakes up as a complete tree, the
  // way a loaded scene would bring it.
  copy->SetActive(false);
  copy->AddComponent<AdsManager>();
  bs::GameObject* placement = engine->CreateGameObject("i1");
  placement->transform()->SetParent(copy->transform(), false);
  placement->AddComponent<InterstitialAdController>();
  copy->SetActive(true);
  bs::Handle<bs::GameObject> gone(copy);
  Frames(2);
  EXPECT_FALSE(gone);
  EXPECT_EQ(AdsManager::Instance(), first);
  // The copy's placement must not load anything, and the copy must not ask for consent a second
  // time, before both are removed.
  EXPECT_EQ(provider().loads.size(), loads);
  EXPECT_EQ(provider().consentRequests.size(), 1u);
}

TEST_F(AdsTest, OnStartTheProviderIsConfiguredAndInitialisedOncePerProcess) {
  MakeFacade();
  EXPECT_TRUE(provider().raiseOnMainThread);
  // The facade and the top banner each hand over their list; the facade's is the static one.
  EXPECT_EQ(AdsManager::TestDeviceIds,
            (std::vector<std::string>{"SIMULATOR", "device-under-test"}));
  // The provider holds the list handed over last, here the top banner's, while the facade's static
  // list is unchanged.
  EXPECT_EQ(provider().testDeviceIds, (std::vector<std::string>{"SIMULATOR", "banner-device"}));
  // The facade's initialisation, plus the top banner's own.
  ASSERT_EQ(provider().initRequests.size(), 2u);
  EXPECT_EQ(AdsManager::_isInitialized, AdsManager::InitState::Running);
  ASSERT_EQ(provider().consentRequests.size(), 1u);
  // An empty optional means consent went through without an error. Initialisation is already
  // running, so the count of requests stays at two.
  provider().consentRequests[0](std::nullopt);  // consent updated: already running, no new start
  EXPECT_EQ(provider().initRequests.size(), 2u);
  EXPECT_TRUE(log->Contains("Consent updated."));
  provider().FinishInitialize(true);
  EXPECT_EQ(AdsManager::_isInitialized, AdsManager::InitState::Done);
  EXPECT_TRUE(log->Contains("Adapter RecordedAdapter is Ready"));
}

// The state must fall back to Unset after a failure; left at Running, the next consent update
// would start nothing.
TEST_F(AdsTest, AFailedInitialisationIsTriedAgainAtTheNextConsentUpdate) {
  provider().canRequestAds = false;
  MakeFacade();
  ASSERT_EQ(provider().initRequests.size(), 1u);  // only the top banner's
  provider().canRequestAds = true;
  // The consent form fails, yet initialisation starts, because the provider now says ads may be
  // requested. The error is just logged.
  provider().consentRequests[0](bs::AdError{2, "form unavailable"});
  EXPECT_TRUE(log->Contains(bs::LogLevel::Error, "form unavailable"));
  ASSERT_EQ(provider().initRequests.size(), 2u);
  // Entry 0 is the top banner's request, entry 1 the facade's. The callback is moved out before
  // the call, so it does not depend on its place in the list while it runs.
  auto facadeInit = std::move(provider().initRequests[1]);
  // A null status stands for a failed initialisation.
  facadeInit(nullptr);
  EXPECT_EQ(AdsManager::_isInitialized, AdsManager::InitState::Unset);
  EXPECT_TRUE(log->Contains(bs::LogLevel::Error, "initialization failed"));
  AdsManager::Instance()->Start();  // a later consent round
  // Start has asked for consent again, so the newest request is the one to answer.
  provider().consentRequests.back()(std::nullopt);
  EXPECT_EQ(AdsManager::_isInitialized, AdsManager::InitState::Running);
}

TEST_F(AdsTest, TestModeSwapsInTheTestUnitsButNotForTheTopBanner) {
  for (bool testMode : {false, true}) {
    SCOPED_TRACE(testMode);
    // The framework has already run SetUp once, so each pass first tears that down and builds a
    // new world. The last one is left for the framework's own TearDown.
    TearDown();
    SetUp();
    MakeFacade(testMode);
    std::string prefix = testMode ? "test-" : "own-";
    for (const char* unit : {"i1", "i2", "i3", "rewarded", "rewint", "appopen"})
      EXPECT_EQ(LoadsOf(prefix + unit).size(), 1u) << unit;
    ASSERT_EQ(provider().banners.size(), 1u);  // the medium rectangle; the top one waits
    EXPECT_EQ(provider().banners[0]->unitId(), prefix + "mrec");
    FinishInitialisations();  // the top banner asks for its view once started
    ASSERT_EQ(provider().banners.size(), 2u);
    // The top banner keeps its own unit in both passes, also when testMode is true.
    EXPECT_EQ(provider().banners[1]->unitId(), "own-top");
  }
}

// The indicator follows the ad's readiness: off before the load is answered, on once it is filled,
// off again as soon as the ad is shown.
TEST_F(AdsTest, ALoadedInterstitialShowsAndItsIndicatorFollows) {
  AdsManager* ads = MakeFacade();
  bs::GameObject* status = ads->Interstitial->AdLoadedStatus.Get();
  EXPECT_FALSE(status->activeSelf());
  auto ad = Fill("own-i1");
  EXPECT_TRUE(status->activeSelf());
  EXPECT_TRUE(log->Contains("Interstitial ad loaded with response : recorded own-i1"));
  ads->ShowInterstitial();
  EXPECT_EQ(ad->shows, 1);
  EXPECT_FALSE(status->activeSelf());
  EXPECT_EQ(log->Count("Showing interstitial ad."), 1);
  EXPECT_EQ(ErrorLines(), 0);
}

// Placement 1 is left unanswered on purpose. It logs one error, reloads (one load at the start
// plus one makes two) and passes the call on; 2 shows its ad, so 3 is not asked.
TEST_F(AdsTest, InterstitialOneNotReadyHandsOnToTwo) {
  AdsManager* ads = MakeFacade();
  auto ad2 = Fill("own-i2");
  auto ad3 = Fill("own-i3");
  ads->ShowInterstitial();
  EXPECT_EQ(ad2->shows, 1);
  EXPECT_EQ(ad3->shows, 0);
  EXPECT_EQ(LoadsOf("own-i1").size(), 2u);  // 1 reloads
  EXPECT_EQ(LoadsOf("own-i2").size(), 1u);
  EXPECT_EQ(Errors("Interstitial ad is not ready yet."), 1);
}

// With nothing filled, the call runs through the whole chain: each unit goes from one load to two
// and logs one error.
TEST_F(AdsTest, NoInterstitialReadyReloadsAllThreeAndLogsThreeErrors) {
  AdsManager* ads = MakeFacade();
  ads->ShowInterstitial();
  for (const char* unit : {"own-i1", "own-i2", "own-i3"})
    EXPECT_EQ(LoadsOf(unit).size(), 2u) << unit;
  EXPECT_EQ(Errors("Interstitial ad is not ready yet."), 3);
  EXPECT_EQ(log->Count("Showing interstitial ad."), 0);
}

TEST_F(AdsTest, InterstitialLoadResultsAreLoggedAsTheyCome) {
  MakeFacade();
  provider().Fail(LoadsOf("own-i1").back(), bs::AdError{3, "No fill."});
  // An answer with neither an ad nor an error gets a message of its own, so the placement must
  // check for a missing ad as well as for an error.
  provider().AnswerWithNothing(LoadsOf("own-i2").back());
  EXPECT_EQ(Errors("Interstitial ad failed to load an ad with error : Code: 3 Message: No fill."),
            1);
  EXPECT_EQ(Errors("Unexpected error: Interstitial load event fired with null ad and null error."),
            1);
}

TEST_F(AdsTest, AClosedInterstitialReloadsAndItsEventsAreLogged) {
  AdsManager* ads = MakeFacade();
  auto ad = Fill("own-i1");
  ads->ShowInterstitial();
  ad->events.opened();
  ad->events.impression();
  ad->events.paid(bs::AdValue{1500, "EUR"});
  ad->events.clicked();
  ad->events.failedToOpen(bs::AdError{1, "busy"});
  for (const char* line :
       {"Interstitial ad full screen content opened.", "Interstitial ad recorded an impression.",
        "Interstitial ad paid 1500 EUR.", "Interstitial ad was clicked."})
    EXPECT_TRUE(log->Contains(line)) << line;
  EXPECT_EQ(Errors("Interstitial ad failed to open full screen content with error : Code: 1 "
                   "Message: busy"),
            1);
  ad->events.closed();
  EXPECT_TRUE(log->Contains("Interstitial ad full screen content closed."));
  // The failure and the close together have led to one reload: the first load plus one.
  EXPECT_EQ(LoadsOf("own-i1").size(), 2u);
  // An ad that is no longer the current one closing late reloads nothing.
  auto fresh = Fill("own-i1");
  // The old ad's callbacks still work after it was replaced. Its late close must neither start a
  // third load nor destroy the fresh ad.
  ad->events.closed();
  EXPECT_EQ(LoadsOf("own-i1").size(), 2u);
  EXPECT_FALSE(fresh->destroyed);
}

// A RewardedVideo whose reward opens level button 2 (Index 2).
class RewardTest : public AdsTest {
 protected:
  // The names, the fields and the buttons array run in parallel: slot i belongs to level i + 2, so
  // slot 0 is level 2 and slot 9 is level 11.
  RewardedVideo* MakeRequester(int index) {
    bs::GameObject* go = engine->CreateGameObject("RewardButton");
    RewardedVideo* rv = go->AddComponent<RewardedVideo>();
    rv->Index = index;
    const char* names[] = {"L2", "L3", "L4", "L5", "L6", "L7", "L8", "L9", "L10", "L11"};
    bs::Handle<bs::Button>* fields[] = {&rv->level2,  &rv->level3, &rv->level4, &rv->level5,
                                        &rv->level6,  &rv->level7, &rv->level8, &rv->level9,
                                        &rv->level10, &rv->level11};
    for (int i = 0; i < 10; ++i) {
      bs::Button* b = engine->CreateGameObject(names[i])->AddComponent<bs::Button>();
      // Closed in both ways, not interactable and not enabled. Open() asks for both, so a reward
      // that sets just one of them does not count.
      b->interactable = false;
      b->SetEnabled(false);
      *fields[i] = b;
      buttons[i] = b;
    }
    return rv;
  }
  // Which level buttons (2..11) are open.
  std::vector<int> Open() const {
    std::vector<int> out;
    for (int i = 0; i < 10; ++i)
      if (buttons[i]->interactable && buttons[i]->enabled()) out.push_back(i + 2);
    return out;
  }
  // Not owned; they point at the buttons of the latest MakeRequester call, since a further call
  // overwrites them.
  bs::Button* buttons[10] = {};
};

// In these cases 2 to 11 name the level directly, 12 to 21 name it plus 10 and 22 to 30 plus 20:
// 12 opens 2, 21 opens 11, 30 opens 10. 31 would give 11 by that count but opens nothing, as do 1,
// 0 and negative numbers.
TEST_F(RewardTest, EachIndexOpensItsLevelButtonAndOthersNothing) {
  struct Case {
    int index;
    std::vector<int> open;
  };
  const Case cases[] = {{2, {2}},   {3, {3}},   {10, {10}}, {11, {11}}, {12, {2}},
                        {20, {10}}, {21, {11}}, {22, {2}},  {29, {9}},  {30, {10}},
                        {31, {}},   {0, {}},    {-4, {}},   {1, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    // New buttons for each case, so one case's open button cannot show up in the next.
    RewardedVideo* rv = MakeRequester(c.index);
    rv->RewardAfterAd();
    EXPECT_EQ(Open(), c.open);
  }
}

TEST_F(RewardTest, TheRewardComesWithTheImpressionEvenWhenClosedEarly) {
  MakeFacade();
  RewardedVideo* rv = MakeRequester(4);
  auto ad = Fill("own-rewarded");
  rv->ShowRewardedVideo();
  ASSERT_EQ(ad->shows, 1);
  EXPECT_TRUE(log->Contains("Showing rewarded ad."));
  // Showing the ad grants nothing yet; the button opens when the impression arrives, before any
  // close or reward report.
  EXPECT_TRUE(Open().empty());
  ad->events.impression();
  EXPECT_EQ(Open(), std::vector<int>{4});
  EXPECT_TRUE(log->Contains("Rewarded ad recorded an impression."));
  // The provider's own reward report only logs: it grants nothing a second time.
  buttons[2]->interactable = false;
  // The button was closed again by hand just before, so a second grant would be visible here.
  ad->onReward(bs::AdReward{1, "Reward"});
  EXPECT_TRUE(log->Contains("Rewarded ad granted a reward: 1 Reward"));
  EXPECT_TRUE(Open().empty());
  ad->events.closed();
  EXPECT_EQ(LoadsOf("own-rewarded").size(), 2u);
  EXPECT_TRUE(log->Contains("Rewarded ad full screen content closed."));
}

TEST_F(RewardTest, RewardedNotReadyShowsAnInterstitialAndRewardsAtOnce) {
  MakeFacade();
  RewardedVideo* rv = MakeRequester(5);
  auto interstitial = Fill("own-i1");
  rv->ShowRewardedVideo();
  EXPECT_EQ(interstitial->shows, 1);
  // The reward does not wait for the interstitial's impression: no event has been raised on it,
  // and level 5 is already open.
  EXPECT_EQ(Open(), std::vector<int>{5});
  EXPECT_EQ(Errors("Rewarded ad is not ready yet."), 1);
  EXPECT_EQ(LoadsOf("own-rewarded").size(), 2u);
}

// The ad is shown and runs its full course of events; it is the index alone that keeps the reward
// away.
TEST_F(RewardTest, Index31WatchesTheAdAndGetsNothing) {
  MakeFacade();
  RewardedVideo* rv = MakeRequester(31);
  auto ad = Fill("own-rewarded");
  rv->ShowRewardedVideo();
  ad->events.impression();
  ad->events.closed();
  EXPECT_EQ(ad->shows, 1);
  EXPECT_TRUE(Open().empty());
}

TEST_F(RewardTest, RewardedInterstitialNotReadyOnlyReloads) {
  MakeFacade();
  RewardedVideo* rv = MakeRequester(6);
  auto interstitial = Fill("own-i1");
  rv->Show_RewardedInterstitial_Video();
  EXPECT_EQ(interstitial->shows, 0);
  EXPECT_TRUE(Open().empty());
  EXPECT_EQ(Errors("Rewarded interstitial ad is not ready yet."), 1);
  EXPECT_EQ(LoadsOf("own-rewint").size(), 2u);
  auto ad = Fill("own-rewint");
  rv->Show_RewardedInterstitial_Video();
  ASSERT_EQ(ad->shows, 1);
  // The provider's reward is logged and opens nothing; level 6 waits for the impression, as with
  // the plain rewarded ad.
  ad->onReward(bs::AdReward{2, "coins"});
  EXPECT_TRUE(log->Contains("Rewarded interstitial ad rewarded : 2"));
  EXPECT_TRUE(Open().empty());
  ad->events.impression();
  EXPECT_EQ(Open(), std::vector<int>{6});
}

TEST_F(AdsTest, TheAppOpenAdShowsOncePerReturnUntilItIsFourHoursOld) {
  MakeFacade();
  auto ad = Fill("own-appopen");
  // 14340 s on the recorded clock, one minute short of the four-hour limit of 14400 s. Nothing
  // really waits.
  services->clock->now += 4 * 3600 - 60;  // still fresh
  engine->SetApplicationPaused(true);
  engine->SetApplicationPaused(false);
  EXPECT_TRUE(log->Contains("App State changed to : Foreground"));
  EXPECT_EQ(ad->shows, 1);
  EXPECT_EQ(log->Count("Showing app open ad."), 1);
  EXPECT_EQ(ErrorLines(), 0);

  ad->events.closed();  // reloads
  ASSERT_EQ(LoadsOf("own-appopen").size(), 2u);
  auto old = Fill("own-appopen");
  // The age counts from the moment this second ad was filled: 14401 s is one second too old. The
  // return to the game then shows nothing, logs an error and asks for a third load.
  services->clock->now += 4 * 3600 + 1;
  engine->SetApplicationPaused(true);
  engine->SetApplicationPaused(false);
  EXPECT_EQ(old->shows, 0);
  EXPECT_EQ(Errors("App open ad is not ready yet."), 1);
  EXPECT_EQ(LoadsOf("own-appopen").size(), 3u);
}

// The order of the provider's banner list matters here: 0 is the medium rectangle, 1 the view made
// by the early ShowBanner, 2 the view made when the banner's own initialisation finishes.
TEST_F(AdsTest, TheTopBannerIsMadeHiddenAndShownOnlyWhenAskedFor) {
  AdsManager* ads = MakeFacade();
  ads->ShowBanner();  // before the provider is up: makes a view, which stays hidden
  ASSERT_EQ(provider().banners.size(), 2u);
  auto early = provider().banners[1];
  EXPECT_FALSE(early->visible());
  FinishInitialisations();  // the banner's own start: a fresh view
  ASSERT_EQ(provider().banners.size(), 3u);
  auto top = provider().banners[2];
  // The early view has to be destroyed when the fresh one replaces it, or two top banners would
  // exist at once.
  EXPECT_TRUE(early->destroyed);
  EXPECT_EQ(top->position(), bs::BannerPosition::Top);
  EXPECT_EQ(top->size(), bs::BannerSize::AnchoredAdaptiveFullWidth);
  EXPECT_EQ(top->loads, 1);
  EXPECT_FALSE(top->visible());
  // The early request is not remembered: the new view stays hidden until ShowBanner is called
  // again.
  ads->ShowBanner();
  EXPECT_TRUE(top->visible());
  EXPECT_TRUE(log->Contains("Showing banner view."));
  ads->HideBanner();
  EXPECT_FALSE(top->visible());
  EXPECT_TRUE(log->Contains("Hiding banner view."));
  top->FailLoad(bs::AdError{0, "offline"});
  EXPECT_EQ(Errors("Banner view failed to load an ad with error : Code: 0 Message: offline"), 1);
}

TEST_F(AdsTest, APanelWithTheMarkerShowsTheMediumRectangleWhileItIsUp) {
  MakeFacade();
  ASSERT_EQ(provider().banners.size(), 1u);
  auto mrec = provider().banners[0];
  EXPECT_EQ(mrec->position(), bs::BannerPosition::BottomLeft);
  EXPECT_EQ(mrec->size(), bs::BannerSize::MediumRectangle);
  EXPECT_FALSE(mrec->visible());
  EXPECT_TRUE(log->Contains("Banner view created."));
  bs::GameObject* panel = engine->CreateGameObject("WinPanel");
  // Inactive before the marker is added, so that the following SetActive(true) is what triggers
  // the marker.
  panel->SetActive(false);
  panel->AddComponent<BigBanner1>();
  panel->SetActive(true);
  EXPECT_TRUE(mrec->visible());
  panel->SetActive(false);
  EXPECT_FALSE(mrec->visible());
  // The load finishes while the rectangle is hidden. The indicator comes on all the same, as it
  // tells of the load and not of visibility.
  mrec->FinishLoad();
  EXPECT_TRUE(AdsManager::Instance()->BigBanner->AdLoadedStatus->activeSelf());
  EXPECT_TRUE(log->Contains("Banner view loaded an ad with response : recorded own-mrec"));
}

TEST_F(RewardTest, WithAdsOffNothingLoadsOrShowsAndNothingIsLoggedAsAnError) {
  // Set before the facade is made, so that its first loads are already held back.
  PrefKeys::AdsOff.Set(1);
  AdsManager* ads = MakeFacade();
  // Finishing the initialisations matters: with ads on, this is the step at which the top banner
  // makes its view.
  FinishInitialisations();
  EXPECT_TRUE(provider().loads.empty());
  EXPECT_TRUE(provider().banners.empty());
  ads->ShowBanner();
  ads->ShowInterstitial();
  RewardedVideo* rv = MakeRequester(7);
  rv->ShowRewardedVideo();
  EXPECT_EQ(Open(), std::vector<int>{7});  // the reward is not held back
  bs::GameObject* panel = engine->CreateGameObject("Panel");
  panel->AddComponent<BigBanner1>();
  // Going away and coming back is what would normally bring up the app open ad; with ads off it
  // neither loads nor logs an error.
  engine->SetApplicationPaused(true);
  engine->SetApplicationPaused(false);
  Frames(5);
  EXPECT_TRUE(provider().loads.empty());
  EXPECT_TRUE(provider().banners.empty());
  EXPECT_EQ(ErrorLines(), 0);
}

// With the time scale at 0, game time stands still, so a countdown on it would stay at 3 for good.
TEST_F(AdsTest, TheAdBreakCountsDownInRealTimeWhileTheGameIsFrozen) {
  bs::GameObject* go = engine->CreateGameObject("AdBreak");
  auto* panel = go->AddComponent<FourtySec_Ad>();
  bs::Text* text = engine->CreateGameObject("Countdown")->AddComponent<bs::Text>();
  text->SetEnabled(false);
  panel->adbreakpanel_text = text;
  Frame();
  bs::Time::SetTimeScale(0);
  panel->CallAdBreak();
  Frame();
  EXPECT_TRUE(text->enabled());
  EXPECT_EQ(text->text, "Ad loading in: 3");
  std::vector<std::string> seen;
  // 250 frames are more than the three counts need, so the loop also covers the end, when the text
  // is switched off. A text is noted just when it differs from the last one, which turns the many
  // frames into three entries.
  for (int i = 0; i < 250; ++i) {
    Frame();
    if (seen.empty() || seen.back() != text->text) seen.push_back(text->text);
  }
  EXPECT_EQ(seen,
            (std::vector<std::string>{"Ad loading in: 3", "Ad loading in: 2", "Ad loading in: 1"}));
  EXPECT_FALSE(text->enabled());
  // The time scale is static, so the freeze is lifted before the next test.
  bs::Time::SetTimeScale(1);
}

}  // namespace
}  // namespace game::test
