// Shared set-up of the front-end tests: the shipped menu scenes in a fresh headless engine,
// a fresh data folder and game state per test, stand-ins for the scenes the menus lead to, and
// small readers and taps for what a child sees.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/services/Analytics.h"
#include "engine/services/RecordingServices.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/StoreSupport.h"

namespace fetest {

// The game's scene list, with the level itself replaced by an empty stand-in unless a test
// asks for the real one (it is large, and most menu tests only need to see it opened).
inline void InstallBuildList(bool realGamePlay = false) {
  std::function<bool(bs::Scene&)> empty;
  if (!realGamePlay) empty = [](bs::Scene&) { return true; };
  bs::SceneManager::SetBuildList({
      {"Consent", "scenes/Consent.json", nullptr},
      {"Startup", "scenes/Startup.json", nullptr},
      {"MainMenu", "scenes/MainMenu.json", nullptr},
      {"GamePlay", realGamePlay ? "scenes/GamePlay.json" : "", empty},
      {"LevelSelection", "scenes/LevelSelection.json", nullptr},
      {"PlayerSelection", "scenes/PlayerSelection.json", nullptr},
  });
}

constexpr int kFinger = 7;

class FrontendTest : public ::testing::Test {
 public:
  void SetUp() override {
    unsetenv("BUILDSITE_CONTENT");
    GameManager::ResetForTests();
    SaveData::Instance.reset();
    bs::Analytics::Reset();
    bs::AudioListener::pause = false;
    bs::RenderSettings::skybox = nullptr;
    log = std::make_unique<bs::LogCapture>();
    engine = std::make_unique<bs::Engine>(Options());
    InstallBuildList(RealGamePlay());
    services = std::make_unique<bs::RecordingServices>();
  }
  void TearDown() override {
    engine.reset();
    services.reset();
    log.reset();
    bs::Time::SetTimeScale(1);
  }
  virtual bs::EngineOptions Options() const { return {}; }
  virtual bool RealGamePlay() const { return false; }

  // Loads a scene of the list by name and runs its first frames (Start).
  void Open(const std::string& name) {
    ASSERT_TRUE(engine->LoadSceneNow(bs::SceneManager::BuildIndexOf(name))) << name;
    engine->RunFrames(2, 50);
  }
  std::string SceneName() { return engine->activeScene().name(); }

  bs::GameObject* Obj(const std::string& path) {
    return bs::test::FindInActiveScene(*engine, path);
  }
  // Shown on screen: the object and all its parents are active.
  bool Shown(const std::string& path) {
    bs::GameObject* go = Obj(path);
    EXPECT_NE(go, nullptr) << path;
    return go && go->activeInHierarchy();
  }
  template <class T>
  T* Get(const std::string& path) {
    bs::GameObject* go = Obj(path);
    EXPECT_NE(go, nullptr) << path;
    return go ? go->GetComponent<T>() : nullptr;
  }
  std::string TextOf(const std::string& path) {
    auto* t = Get<bs::Text>(path);
    return t ? t->text : std::string();
  }

  // A finger on the centre of an object, as a child taps: whatever lies on top takes it.
  void Tap(const std::string& path) {
    bs::GameObject* go = Obj(path);
    ASSERT_TRUE(go && go->activeInHierarchy()) << path << " is not on screen";
    bs::Canvas::ForceUpdateCanvases();
    bs::Rect r = go->GetComponent<bs::RectTransform>()->screenRect();
    bs::Vector2 p{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    bs::Input::SimulateTouch(kFinger, bs::TouchPhase::Began, p);
    engine->RunFrames(1, 50);
    bs::Input::SimulateTouch(kFinger, bs::TouchPhase::Ended, p);
    engine->RunFrames(1, 50);
  }
  void PressBack() {
    bs::Input::SimulateKey(bs::KeyCode::Escape, true);
    engine->RunFrames(1, 50);
    bs::Input::SimulateKey(bs::KeyCode::Escape, false);
    engine->RunFrames(1, 50);
  }
  void Run(double seconds, int fps = 50) { engine->RunSeconds(seconds, fps); }

  std::vector<std::string> Errors() const {
    std::vector<std::string> out;
    for (const bs::LogLine& l : log->lines())
      if (l.level == bs::LogLevel::Error || l.text.find("in the inspector !") != std::string::npos)
        out.push_back(l.text);
    return out;
  }

  bs::test::TempDataDir data;
  std::unique_ptr<bs::LogCapture> log;
  std::unique_ptr<bs::Engine> engine;
  // The links that left the game, and the analytics events sent.
  const std::vector<std::string>& links() const { return services->links->opened; }
  std::vector<std::string> ProgressionTexts() const {
    std::vector<std::string> out;
    for (const bs::AnalyticsEvent& e : services->analytics->events)
      if (e.name == "progression") out.push_back(e.Field("text"));
    return out;
  }
  std::unique_ptr<bs::RecordingServices> services;
};

}  // namespace fetest
