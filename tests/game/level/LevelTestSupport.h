// Shared set-up of the level tests: a fresh engine, data folder and game state per test, the
// fixture's build list, and small readers for what a level leaves behind.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/data/Json.h"
#include "engine/log/Log.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Engine.h"
#include "engine/services/Analytics.h"
#include "engine/store/DataDir.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"
#include "game/level/GSF_GameController.h"
#include "tests/support/LevelPlay.h"

using namespace game;

namespace leveltest {

namespace fs = std::filesystem;

inline std::string FixtureContent() {
  return std::string(BS_FIXTURE_DIR) + "/level";
}

// The build list of the fixture: the game-play scene at index 3 as in the shipped game.
inline void InstallFixtureBuildList() {
  bs::SceneManager::SetBuildList({
      {"Consent", "", [](bs::Scene&) { return true; }},
      {"MainMenu", "scenes/MainMenu.json", nullptr},
      {"LevelSelection", "", [](bs::Scene&) { return true; }},
      {"GamePlay", "scenes/GamePlay.json", nullptr},
  });
}

class LevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "bs-level-XXXXXX").string();
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    ASSERT_NE(mkdtemp(buf.data()), nullptr);
    dataDir_ = buf.data();
    setenv("BUILDSITE_DATA_DIR", dataDir_.c_str(), 1);
    setenv("BUILDSITE_CONTENT", FixtureContent().c_str(), 1);
    bs::DataDir::Set(dataDir_);
    GameManager::ResetForTests();
    SaveData::Instance.reset();
    bs::Analytics::Reset();
    bs::AudioListener::pause = false;
    bs::RenderSettings::skybox = nullptr;
    engine_ = std::make_unique<bs::Engine>();
    InstallFixtureBuildList();
  }

  void TearDown() override {
    engine_.reset();
    bs::Time::SetTimeScale(1);
    bs::DataDir::Clear();
    unsetenv("BUILDSITE_DATA_DIR");
    std::error_code ec;
    fs::remove_all(dataDir_, ec);
  }

  // Loads the game-play scene for a site and level, and runs its first frame (Start).
  // `beforeStart` may change the scene's level tables first, as a scene designer would.
  GSF_GameController* StartLevel(int mode, int level,
                                 const std::function<void(GSF_GameController&)>& beforeStart = {}) {
    GSF_GameController* c = bs::test::LoadGamePlay(*engine_, 3, mode, level);
    EXPECT_NE(c, nullptr);
    if (c && beforeStart) beforeStart(*c);
    engine_->RunFrames(1);
    return Controller();
  }

  GSF_GameController* Controller() { return bs::test::FindGameController(); }

  // An object of the active scene by path, active or not.
  bs::GameObject* Obj(const std::string& path) {
    return bs::test::FindInActiveScene(*engine_, path);
  }

  bool Active(const std::string& path) {
    bs::GameObject* go = Obj(path);
    EXPECT_NE(go, nullptr) << path;
    return go && go->activeSelf();
  }

  std::string TextOf(const std::string& path) {
    bs::GameObject* go = Obj(path);
    bs::Text* t = go ? go->GetComponent<bs::Text>() : nullptr;
    EXPECT_NE(t, nullptr) << path;
    return t ? t->text : std::string();
  }

  void Run(double seconds, int fps = 50) { engine_->RunSeconds(seconds, fps); }

  // The texts of every progression event written so far, in order.
  std::vector<std::string> ProgressionTexts() const {
    std::vector<std::string> out;
    std::ifstream in(bs::Analytics::FilePath());
    std::string line;
    while (std::getline(in, line)) {
      bs::JsonDocument doc;
      if (!doc.Parse(line, nullptr)) continue;
      bs::JsonView v = doc.root();
      if (v["event"].valid() && v["event"].GetString() == "progression")
        out.push_back(v["text"].GetString());
    }
    return out;
  }

  const std::string& dataDir() const { return dataDir_; }
  bs::Engine& engine() { return *engine_; }

 private:
  std::string dataDir_;
  std::unique_ptr<bs::Engine> engine_;
};

}  // namespace leveltest
