// The house ads at their moments in the shipped game-play scene: a level's start, pause,
// instruction and outcome, played through the on-screen buttons.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/audio/AudioListener.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSettings.h"
#include "engine/services/LocalAdProvider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"
#include "game/services/HouseAdView.h"
#include "tests/game/services/AdsTestSupport.h"
#include "tests/support/LevelPlay.h"

namespace game::test {
namespace {

constexpr int kGamePlay = 3;
constexpr int kFinger = 9;

class AdMoments : public ::testing::Test {
 protected:
  void SetUp() override {
    unsetenv("BUILDSITE_CONTENT");
    data = std::make_unique<bs::test::TempDataDir>();
    GameManager::ResetForTests();
    SaveData::Instance.reset();
    bs::Analytics::Reset();
    bs::AudioListener::pause = false;
    bs::RenderSettings::skybox = nullptr;
    AdsManager::ResetProcessState();
    auto p = std::make_unique<bs::LocalAdProvider>();
    p->settings.loadDelay = 0.3;
    local = p.get();
    bs::Services::SetAds(std::move(p));
    log = std::make_unique<bs::LogCapture>();
    engine = std::make_unique<bs::Engine>();
    bs::SceneManager::SetBuildList({
        {"Startup", "scenes/Startup.json", nullptr},
        {"MainMenu", "scenes/Startup.json", nullptr},
        {"LevelSelection", "scenes/Startup.json", nullptr},
        {"GamePlay", "scenes/GamePlay.json", nullptr},
    });
  }
  void TearDown() override {
    engine.reset();
    log.reset();
    AdsManager::ResetProcessState();
    bs::Services::Reset();
    bs::Time::SetTimeScale(1);
    bs::AudioListener::pause = false;
    data.reset();
  }

  // The facade of the start-up scene, or one like it when the scene holds none.
  AdsManager* MakeFacade() {
    if (AdsManager* shipped = AdsManager::Instance()) return shipped;
    bs::GameObject* go = engine->CreateGameObject("AdsManager");
    AdsManager* ads = go->AddComponent<AdsManager>();
    auto child = [&](const char* name) {
      bs::GameObject* c = engine->CreateGameObject(name);
      c->transform()->SetParent(go->transform(), false);
      return c;
    };
    ads->Interstitial = child("i1")->AddComponent<InterstitialAdController>();
    ads->Interstitial2 = child("i2")->AddComponent<Interstitial2AdController>();
    ads->Interstitial3 = child("i3")->AddComponent<Interstitial3AdController>();
    ads->AdaptiveBanner1 = child("top")->AddComponent<AdaptiveBanner>();
    return ads;
  }
  bs::GameObject* Obj(const std::string& path) {
    return bs::test::FindInActiveScene(*engine, path);
  }
  bool Active(const std::string& path) {
    bs::GameObject* go = Obj(path);
    return go && go->activeInHierarchy();
  }
  void Tap(const std::string& path) {
    bs::GameObject* go = Obj(path);
    ASSERT_TRUE(go && go->activeInHierarchy()) << path;
    bs::Canvas::ForceUpdateCanvases();
    bs::Rect r = go->GetComponent<bs::RectTransform>()->screenRect();
    bs::Vector2 p{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    bs::Input::SimulateTouch(kFinger, bs::TouchPhase::Began, p);
    engine->RunFrames(1, 50);
    bs::Input::SimulateTouch(kFinger, bs::TouchPhase::Ended, p);
    engine->RunFrames(1, 50);
  }
  template <class F>
  bool RunUntil(F done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 50); ++i) {
      if (done()) return true;
      engine->Step(1.0 / 50);
    }
    return done();
  }
  bool CardUp() { return HouseAdView::Instance()->card()->activeSelf(); }
  // Waits out the card's five seconds and presses its close button.
  void CloseCard() {
    ASSERT_TRUE(RunUntil([&] { return HouseAdView::Instance()->closeButton()->activeSelf(); }, 6));
    bs::Canvas::ForceUpdateCanvases();
    bs::Rect r =
        HouseAdView::Instance()->closeButton()->GetComponent<bs::RectTransform>()->screenRect();
    bs::Vector2 p{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    bs::Input::SimulateTouch(kFinger, bs::TouchPhase::Began, p);
    engine->RunFrames(1, 50);
    bs::Input::SimulateTouch(kFinger, bs::TouchPhase::Ended, p);
    engine->RunFrames(2, 50);
    ASSERT_FALSE(CardUp());
  }

  std::unique_ptr<bs::test::TempDataDir> data;
  std::unique_ptr<bs::LogCapture> log;
  std::unique_ptr<bs::Engine> engine;
  bs::LocalAdProvider* local = nullptr;
};

TEST_F(AdMoments, ALevelShowsItsAdsOnlyAtItsStillMomentsAndTheCardHoldsTheGame) {
  ASSERT_TRUE(engine->LoadSceneNow(0));
  MakeFacade();
  engine->RunSeconds(1, 50);  // the provider is up, every placement loaded
  bs::test::LoadGamePlay(*engine, kGamePlay, 0, 1);
  engine->RunFrames(2, 50);
  // The level's start asks for the banner; it is not drawn while the level is played.
  EXPECT_EQ(log->Count("Showing banner view."), 1);
  EXPECT_FALSE(HouseAdView::Instance()->topBanner()->activeSelf());

  // Closing the instruction brings an interstitial; the level waits behind it.
  ASSERT_TRUE(RunUntil([&] { return Active("Canvas/InstructionBox/Card/CloseButton"); }, 3));
  Tap("Canvas/InstructionBox/Card/CloseButton");
  ASSERT_TRUE(CardUp());
  EXPECT_TRUE(log->Contains("Showing interstitial ad."));
  EXPECT_EQ(bs::Time::timeScale(), 0.0f);
  EXPECT_TRUE(bs::AudioListener::pause);
  // A tap on the pause button under the card does nothing.
  Tap("Canvas/TopBar/PauseButton");
  EXPECT_FALSE(Active("Canvas/PauseMenu"));
  CloseCard();
  EXPECT_EQ(bs::Time::timeScale(), 1.0f);
  EXPECT_FALSE(bs::AudioListener::pause);

  // Pause: the banner goes, an interstitial comes (reloaded since), and closing it leaves
  // the pause panel frozen as it was.
  engine->RunSeconds(0.5, 50);
  Tap("Canvas/TopBar/PauseButton");
  EXPECT_TRUE(Active("Canvas/PauseMenu"));
  EXPECT_TRUE(log->Contains("Hiding banner view."));
  ASSERT_TRUE(CardUp());
  CloseCard();
  EXPECT_EQ(bs::Time::timeScale(), 0.0f);
  EXPECT_TRUE(Active("Canvas/PauseMenu"));
  // On the frozen pause panel the banner may show.
  AdsManager::Instance()->ShowBanner();
  engine->RunFrames(1, 50);
  EXPECT_TRUE(HouseAdView::Instance()->topBanner()->activeSelf());
  Tap("Canvas/PauseMenu/Card/ResumeBig");
  EXPECT_EQ(bs::Time::timeScale(), 1.0f);
  EXPECT_FALSE(HouseAdView::Instance()->topBanner()->activeSelf());

  // The level is won; its retry button asks for one more interstitial before the reload.
  int shown = log->Count("Showing interstitial ad.");
  while (GameManager::Instance().Objectives > 0) GameManager::Instance().TaskComplete();
  ASSERT_TRUE(RunUntil([&] { return Active("Canvas/LevelComplete"); }, 10));
  engine->RunSeconds(4, 50);  // the stars come in one by one
  Tap("Canvas/LevelComplete/Card/RetryButton");
  EXPECT_EQ(log->Count("Showing interstitial ad."), shown + 1);
  EXPECT_TRUE(CardUp());
  // The level comes back behind the card, and starts running when it goes.
  ASSERT_TRUE(RunUntil([&] { return !CardUp(); }, 16));
  EXPECT_EQ(bs::Time::timeScale(), 1.0f);

  // What a run leaves for a look afterwards: the level's analytics and the ad lines.
  std::istringstream lines(bs::test::ReadFileBytes(data->File("analytics.jsonl")));
  std::vector<std::string> texts;
  for (std::string line; std::getline(lines, line);)
    texts.push_back(nlohmann::json::parse(line).value("text", ""));
  EXPECT_NE(std::find(texts.begin(), texts.end(), "House Design Level 1 Start"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "House Design Level 1Win"), texts.end())
      << ::testing::PrintToString(texts);
  for (const char* line :
       {"Interstitial ad full screen content opened.", "Interstitial ad recorded an impression.",
        "Interstitial ad full screen content closed.", "Adapter HouseAds is Ready"})
    EXPECT_TRUE(log->Contains(line)) << line;
  EXPECT_FALSE(log->Contains(bs::LogLevel::Error, "not ready"));
}

}  // namespace
}  // namespace game::test
