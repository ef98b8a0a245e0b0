// The house ads as a child sees them: our own provider behind the facade, drawn by the game.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/services/LocalAdProvider.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/HouseAdView.h"
#include "tests/game/services/AdsTestSupport.h"

namespace game::test {
namespace {

// The facade on our own provider (loads answer after 0.5 s of real time).
class HouseAdsTest : public AdsTest {
 protected:
  // Runs after the base set-up, so this provider is the one in place when a test builds its
  // facade.
  void SetUp() override {
    AdsTest::SetUp();
    auto p = std::make_unique<bs::LocalAdProvider>();
    p->settings.loadDelay = 0.5;
    // The raw pointer is taken before the move, because SetAds becomes the owner. It lets a test
    // change the provider's settings later and must not be used once the services have let go of
    // the provider.
    local = p.get();
    bs::Services::SetAds(std::move(p));
  }
  // Looked up afresh on each call instead of being stored in SetUp: the first test checks that the
  // view is there only after the facade has been made and frames have run.
  HouseAdView* View() { return HouseAdView::Instance(); }
  bs::LocalAdProvider* local = nullptr;
};

// Times are counted as fifty frames to a second. After ShowInterstitial, 1 + 1 + 200 frames pass
// (about 4.04 s) with no close button; 60 more make about 5.24 s, and the button is there.
TEST_F(HouseAdsTest, AnInterstitialCardClosesOnlyAfterFiveSecondsAndThenReloads) {
  AdsManager* ads = MakeFacade();
  Frames(50);  // every placement loaded
  ASSERT_NE(View(), nullptr);
  EXPECT_FALSE(View()->card()->activeSelf());
  ads->ShowInterstitial();
  Frame();
  ASSERT_TRUE(View()->card()->activeSelf());
  // The card comes up without a way to close it; the button is a separate object switched on
  // later.
  EXPECT_FALSE(View()->closeButton()->activeSelf());
  EXPECT_TRUE(log->Contains("Interstitial ad full screen content opened."));
  EXPECT_TRUE(log->Contains("Interstitial ad recorded an impression."));
  EXPECT_TRUE(log->Contains("Interstitial ad paid 0 USD."));
  // A tap on the card is reported and keeps the child in the game, on the card.
  View()->card()->transform()->Find("Panel")->gameObject()->GetComponent<bs::Button>()->Press();
  Frame();
  EXPECT_TRUE(log->Contains("Interstitial ad was clicked."));
  EXPECT_TRUE(View()->card()->activeSelf());
  Frames(4 * 50);
  EXPECT_FALSE(View()->closeButton()->activeSelf());
  Frames(60);
  ASSERT_TRUE(View()->closeButton()->activeSelf());
  // Loads made at the start wrote the same line, so the close is judged by the difference from
  // this count, not by the line being present.
  int loadsBefore = log->Count("Loading interstitial ad.");
  View()->closeButton()->GetComponent<bs::Button>()->Press();
  Frames(2);
  EXPECT_FALSE(View()->card()->activeSelf());
  EXPECT_TRUE(log->Contains("Interstitial ad full screen content closed."));
  EXPECT_EQ(log->Count("Loading interstitial ad."), loadsBefore + 1);
}

// No one presses anything here: the card is still up after 700 frames (14 s) and gone after 800
// (16 s). It must also report the close, since that event is what makes the placement load its
// next ad.
TEST_F(HouseAdsTest, ACardNobodyClosesGoesAwayByItselfAndPlayGoesOn) {
  AdsManager* ads = MakeFacade();
  Frames(50);
  ads->ShowInterstitial();
  Frames(14 * 50);
  EXPECT_TRUE(View()->card()->activeSelf());
  Frames(2 * 50);
  EXPECT_FALSE(View()->card()->activeSelf());
  EXPECT_TRUE(log->Contains("Interstitial ad full screen content closed."));
}

TEST_F(HouseAdsTest, TheTopBannerAndTheMediumRectangleAreDrawnWhereTheyBelong) {
  AdsManager* ads = MakeFacade();
  Frames(50);  // the provider is up, the top banner's view loaded
  EXPECT_FALSE(View()->topBanner()->activeSelf());  // made hidden
  ads->ShowBanner();
  Frame();
  EXPECT_TRUE(View()->topBanner()->activeSelf());
  EXPECT_FALSE(View()->mediumRect()->activeSelf());
  // The two banners are switched independently: showing the rectangle does not hide the top
  // banner, so both calls are needed to swap them.
  ads->BigBanner->ShowAd();
  ads->HideBanner();
  Frame();
  EXPECT_FALSE(View()->topBanner()->activeSelf());
  EXPECT_TRUE(View()->mediumRect()->activeSelf());
  auto* rt = View()->mediumRect()->GetComponent<bs::RectTransform>();
  EXPECT_EQ(rt->anchorMin, (bs::Vector2{0, 0}));  // bottom-left
}

// The two passes swap the kind of failure: first no fill, then failing loads. The settings are
// written before the facade exists, so even its first loads fail. The second pass keeps the facade
// of the first, whose placements then reload under the new setting.
TEST_F(HouseAdsTest, NoFillAndFailingProvidersNeverLeaveACardUp) {
  for (bool noFill : {true, false}) {
    local->settings.noFill = noFill;
    local->settings.failLoads = !noFill;
    AdsManager* ads = AdsManager::Instance() ? AdsManager::Instance() : MakeFacade();
    Frames(50);
    ads->ShowInterstitial();
    Frames(5);
    EXPECT_FALSE(View()->card()->activeSelf());
    // A lower bound, because the log is kept across both passes and the count keeps growing. One
    // call tries three placements and so adds up to three errors.
    EXPECT_GE(Errors("Interstitial ad is not ready yet."), 3);
  }
  EXPECT_TRUE(log->Contains(bs::LogLevel::Error, "Message: No fill."));
}

// Offscreen pictures of the card and of the top banner over the menu, for a look by eye; they
// land in the build folder.
class HouseAdPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    // The last argument, 0, keeps a driver already chosen in the environment. It has to be set
    // before the engine opens its window.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    data = std::make_unique<bs::test::TempDataDir>();
    log = std::make_unique<bs::LogCapture>();
    auto p = std::make_unique<bs::LocalAdProvider>();
    p->settings.loadDelay = 0.2;
    bs::Services::SetAds(std::move(p));
    AdsManager::ResetProcessState();
    bs::EngineOptions o;
    o.headless = false;
    o.windowWidth = 1280;
    o.windowHeight = 720;
    engine = std::make_unique<bs::Engine>(o);
    render = &engine->GetSystem<bs::RenderSystem>();
    // Skipping leaves SetUp here, but TearDown still runs. The saved build list is then empty,
    // which is why TearDown tests it before putting it back.
    if (render->isNull()) GTEST_SKIP() << "no GL context on this machine";
    saved = bs::SceneManager::buildList();
    std::string menu =
        std::filesystem::exists(std::string(BS_CONTENT_DIR) + "/scenes/MainMenu.json")
            ? "scenes/MainMenu.json"
            : "scenes/Startup.json";
    // The list gets a single entry, so scene index 0 in the test is this menu, or the startup
    // scene when the content has no menu file.
    bs::SceneManager::SetBuildList({{"MainMenu", menu, nullptr}});
  }
  void TearDown() override {
    // The engine goes first, while the services, the log and the data folder its objects may use
    // are still there. The render pointer is dead from here on.
    engine.reset();
    if (!saved.empty()) bs::SceneManager::SetBuildList(saved);
    AdsManager::ResetProcessState();
    bs::Services::Reset();
    log.reset();
    data.reset();
  }
  // The capture is asked for first, filled by the one step that draws a frame, then fetched. A
  // failed ASSERT in here leaves this helper but not the calling test.
  void Shot(const std::string& png) {
    render->RequestCapture();
    engine->Step(1.0 / 60);
    auto img = render->TakeCapture();
    ASSERT_TRUE(img);
    std::string path = (std::filesystem::current_path() / png).string();
    EXPECT_TRUE(img->SavePng(path)) << path;
  }
  // Builds just the two placements the pictures need, as children of the facade's object.
  AdsManager* MakeFacade() {
    bs::GameObject* go = engine->CreateGameObject("AdsManager");
    AdsManager* ads = go->AddComponent<AdsManager>();
    auto add = [&](auto* p) {
      p->gameObject()->transform()->SetParent(go->transform(), false);
      return p;
    };
    ads->Interstitial =
        add(engine->CreateGameObject("i1")->AddComponent<InterstitialAdController>());
    ads->AdaptiveBanner1 = add(engine->CreateGameObject("top")->AddComponent<AdaptiveBanner>());
    return ads;
  }

  std::unique_ptr<bs::test::TempDataDir> data;
  std::unique_ptr<bs::LogCapture> log;
  std::unique_ptr<bs::Engine> engine;
  bs::RenderSystem* render = nullptr;
  std::vector<bs::SceneEntry> saved;
};

TEST_F(HouseAdPictures, TheCardAndTheTopBannerOverTheMenu) {
  ASSERT_TRUE(engine->LoadSceneNow(0));
  // The menu's scene may hold the game's facade already; otherwise one is made here.
  AdsManager* ads = AdsManager::Instance() ? AdsManager::Instance() : MakeFacade();
  // Few frames: each one is drawn by the software rasteriser.
  engine->RunSeconds(1.0, 5);
  ads->ShowBanner();
  engine->RunSeconds(0.2, 5);
  ASSERT_TRUE(HouseAdView::Instance()->topBanner()->activeSelf());
  Shot("house_ad_top_banner.png");
  ads->ShowInterstitial();
  engine->RunSeconds(0.2, 5);
  ASSERT_TRUE(HouseAdView::Instance()->card()->activeSelf());
  Shot("house_ad_interstitial.png");
  // With the 0.2 s before and the 1/60 s step of the last picture, the card has been up about 5.22
  // s, just past the five seconds it needs.
  engine->RunSeconds(5.0, 5);
  ASSERT_TRUE(HouseAdView::Instance()->closeButton()->activeSelf());
  Shot("house_ad_interstitial_closable.png");
}

}  // namespace
}  // namespace game::test
