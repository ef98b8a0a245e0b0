/*
 * Drives the local ad provider with made-up frame times and checks loading, showing, closing,
 * rewards and banners. No real time passes: delays and time on screen advance by the seconds given
 * to Poll. A test sets the provider's switches, asks for an ad, polls until the callback has
 * stored it, then attaches handlers and shows it. Results are checked after a further Poll, which
 * gives the provider its chance to deliver events.
 */
#include <gtest/gtest.h>

#include "engine/services/LocalAdProvider.h"

namespace bs {
namespace {

// Steps the provider as frames of real time would.
void Advance(LocalAdProvider& p, double seconds, double dt = 0.1) {
  // The small margin absorbs rounding: 0.1 added ten times comes to just under 1, which would
  // otherwise cause an eleventh step. A span that is no multiple of dt is rounded up to a whole
  // step.
  for (double t = 0; t < seconds - 1e-9; t += dt) p.Poll(dt);
}

// Holds what a load callback delivered; answers shows whether it came at all and whether it came
// twice.
struct Loaded {
  std::shared_ptr<FullScreenAd> ad;
  std::optional<AdError> error;
  int answers = 0;
};

// The callback keeps a reference, so the Loaded must stay alive until the load has answered.
AdLoadCallback Into(Loaded& l) {
  return [&l](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> e) {
    l.ad = std::move(ad);
    l.error = std::move(e);
    ++l.answers;
  };
}

TEST(HouseAds, ALoadAnswersAfterItsDelayAndNotBefore) {
  LocalAdProvider p;
  p.settings.loadDelay = 2.0;
  Loaded l;
  p.Load(AdKind::Interstitial, "unit-1", Into(l));
  Advance(p, 1.9);
  EXPECT_EQ(l.answers, 0);
  // 1.9 and 0.2 make 2.1 seconds, just past the delay of 2.
  Advance(p, 0.2);
  ASSERT_EQ(l.answers, 1);
  ASSERT_TRUE(l.ad);
  EXPECT_FALSE(l.error);
  EXPECT_EQ(l.ad->unitId(), "unit-1");
  EXPECT_TRUE(l.ad->CanShowAd());
}

TEST(HouseAds, FailAndNoFillSwitchesAnswerWithErrors) {
  struct Case {
    bool fail, noFill;
    int code;
  };
  for (Case c : {Case{true, false, 0}, Case{false, true, 3}}) {
    LocalAdProvider p;
    p.settings.loadDelay = 0;
    p.settings.failLoads = c.fail;
    p.settings.noFill = c.noFill;
    Loaded l;
    p.Load(AdKind::Rewarded, "u", Into(l));
    p.Poll(0.016);
    ASSERT_EQ(l.answers, 1);
    EXPECT_FALSE(l.ad);
    ASSERT_TRUE(l.error);
    EXPECT_EQ(l.error->code, c.code);
    // A failing banner reports through its own handler and never shows.
    auto b = p.CreateBanner("b", BannerSize::AnchoredAdaptiveFullWidth, BannerPosition::Top);
    int failed = 0;
    // Set before Load so that the failure cannot be missed.
    b->onLoadFailed = [&](const AdError&) { ++failed; };
    b->Load();
    b->Show();
    p.Poll(0.016);
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(p.visibleBanners().empty());
  }
}

TEST(HouseAds, AShownAdRaisesItsEventsAndClosesOnlyAfterFiveSeconds) {
  LocalAdProvider p;
  p.settings.loadDelay = 0;
  Loaded l;
  p.Load(AdKind::Interstitial, "u", Into(l));
  p.Poll(0.016);
  std::vector<std::string> events;
  l.ad->events.opened = [&] { events.push_back("opened"); };
  l.ad->events.impression = [&] { events.push_back("impression"); };
  l.ad->events.paid = [&](const AdValue&) { events.push_back("paid"); };
  l.ad->events.clicked = [&] { events.push_back("clicked"); };
  l.ad->events.closed = [&] { events.push_back("closed"); };
  l.ad->Show();
  // The ad is used up as soon as Show is called, before the next Poll.
  EXPECT_FALSE(l.ad->CanShowAd());
  p.Poll(0.016);
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression", "paid"}));
  ASSERT_EQ(p.showing(), l.ad.get());
  p.Click();
  p.Poll(0.016);
  EXPECT_EQ(events.back(), "clicked");
  EXPECT_EQ(p.showing(), l.ad.get());  // a tap on the card goes nowhere
  // With the two short polls, about 4.53 seconds have passed since Show, so Close is still
  // refused. The 0.6 below brings it to about 5.13.
  Advance(p, 4.5);
  EXPECT_FALSE(p.CanClose());
  EXPECT_FALSE(p.Close());
  Advance(p, 0.6);
  EXPECT_TRUE(p.Close());
  p.Poll(0.016);
  EXPECT_EQ(events.back(), "closed");
  EXPECT_EQ(p.showing(), nullptr);
}

TEST(HouseAds, AnAdNobodyClosesGoesAwayAfterFifteenSeconds) {
  LocalAdProvider p;
  p.settings.loadDelay = 0;
  Loaded l;
  p.Load(AdKind::AppOpen, "u", Into(l));
  p.Poll(0.016);
  int closed = 0;
  l.ad->events.closed = [&] { ++closed; };
  l.ad->Show();
  // 14.8 seconds is still short of the limit; the further 0.3 makes 15.1 and passes it.
  Advance(p, 14.8);
  EXPECT_NE(p.showing(), nullptr);
  Advance(p, 0.3);
  EXPECT_EQ(p.showing(), nullptr);
  EXPECT_EQ(closed, 1);
}

TEST(HouseAds, RewardedKindsPayTheRewardBeforeClosed) {
  for (AdKind kind : {AdKind::Rewarded, AdKind::RewardedInterstitial}) {
    LocalAdProvider p;
    p.settings.loadDelay = 0;
    Loaded l;
    p.Load(kind, "u", Into(l));
    p.Poll(0.016);
    std::vector<std::string> order;
    l.ad->events.closed = [&] { order.push_back("closed"); };
    l.ad->Show([&](const AdReward& r) { order.push_back("reward " + r.type); });
    // Nobody calls Close here, so the reward also has to arrive when the ad goes away by itself.
    Advance(p, 15.1);
    EXPECT_EQ(order, (std::vector<std::string>{"reward Reward", "closed"})) << AdKindName(kind);
  }
}

TEST(HouseAds, OneFullScreenAdAtATime) {
  LocalAdProvider p;
  p.settings.loadDelay = 0;
  Loaded a, b;
  p.Load(AdKind::Interstitial, "a", Into(a));
  p.Load(AdKind::Interstitial, "b", Into(b));
  p.Poll(0.016);
  int failed = 0;
  // Only b has a handler so far, so the first failure counted must be b's, refused while a is on
  // screen.
  b.ad->events.failedToOpen = [&](const AdError&) { ++failed; };
  a.ad->Show();
  b.ad->Show();
  p.Poll(0.016);
  EXPECT_EQ(p.showing(), a.ad.get());
  EXPECT_EQ(failed, 1);
  // Showing an ad twice fails too: a full-screen ad shows once.
  Advance(p, 15.1);
  // Attached after a has closed; the counter goes from 1 to 2 only if this second Show fails.
  a.ad->events.failedToOpen = [&](const AdError&) { ++failed; };
  a.ad->Show();
  p.Poll(0.016);
  EXPECT_EQ(failed, 2);
  EXPECT_EQ(p.showing(), nullptr);
}

TEST(HouseAds, BannersAreOnScreenOnlyWhenLoadedAndShown) {
  LocalAdProvider p;
  p.settings.loadDelay = 1;
  auto top = p.CreateBanner("top", BannerSize::AnchoredAdaptiveFullWidth, BannerPosition::Top);
  auto rect = p.CreateBanner("mrec", BannerSize::MediumRectangle, BannerPosition::BottomLeft);
  int impressions = 0;
  top->events.impression = [&] { ++impressions; };
  top->Load();
  rect->Load();
  top->Show();
  // Half a second of the one-second load delay; the next Poll makes 1.1 and completes both loads.
  p.Poll(0.5);
  EXPECT_TRUE(p.visibleBanners().empty());  // shown but not loaded yet
  p.Poll(0.6);
  // Both banners are loaded by now, but rect has not been shown, so just one is visible.
  ASSERT_EQ(p.visibleBanners().size(), 1u);
  EXPECT_EQ(p.visibleBanners()[0].position, BannerPosition::Top);
  EXPECT_EQ(impressions, 1);
  rect->Show();
  top->Hide();
  // Show and Hide on loaded banners take effect at once, without a Poll between.
  ASSERT_EQ(p.visibleBanners().size(), 1u);
  EXPECT_EQ(p.visibleBanners()[0].size, BannerSize::MediumRectangle);
  top->Show();
  p.Poll(0.1);
  EXPECT_EQ(impressions, 1);  // shown again: the same impression
  // Two ways for a banner to go: an explicit Destroy, and dropping the last handle to it.
  rect->Destroy();
  top.reset();  // the game let go of the view
  p.Poll(0.1);
  EXPECT_TRUE(p.visibleBanners().empty());
}

TEST(HouseAds, InitialisationReportsAdaptersOrFailure) {
  for (bool fail : {false, true}) {
    LocalAdProvider p;
    p.settings.failInitialize = fail;
    int calls = 0;
    bool gotStatus = false;
    p.Initialize([&](const std::vector<AdapterStatus>* s) {
      ++calls;
      // A null list and an empty one both count as no status, which is what a failed start must
      // give.
      gotStatus = s && !s->empty();
    });
    p.Poll(0.016);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(gotStatus, !fail);
  }
}

}  // namespace
}  // namespace bs
