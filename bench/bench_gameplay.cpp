// The shipped game-play scene headless: loading it (the level start a retry or next level
// pays) and one frame of a heavy house level with the truck driving. Level 8 has the most
// built pieces standing of the untimed levels; a timed one would be lost and frozen partway
// through a long measurement.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/BenchMain.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/store/DataDir.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/vehicles/CarController.h"
#include "game/bot/BotRun.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/Site.h"
#include "game/level/GSF_GameController.h"
#include "game/level/LevelModes.h"

using namespace game;

namespace {

void UseShippedGamePlay() {
  bs::Log::SetEchoToStderr(false);
  unsetenv("BUILDSITE_CONTENT");
  static std::string dir = [] {
    char tmpl[] = "/tmp/bs-bench-play-XXXXXX";
    return std::string(mkdtemp(tmpl) ? tmpl : "/tmp");
  }();
  bs::DataDir::Set(dir);
  bs::SceneManager::SetBuildList({{"GamePlay", "scenes/GamePlay.json", nullptr}});
}

void StartHouseLevel(bs::Engine& engine, int level) {
  bs::PlayerPrefs::SetInt("SelectedMode", 0);
  GameManager::Instance().CurrentLevel = level;
  engine.LoadSceneNow(0);
  engine.Step(1.0 / 60);
}

void BM_GamePlaySceneLoad(benchmark::State& state) {
  UseShippedGamePlay();
  bs::Engine engine;
  for (auto _ : state) StartHouseLevel(engine, 9);
}
BENCHMARK(BM_GamePlaySceneLoad)->Unit(benchmark::kMillisecond);

// The game-play scene with each site's world at its last level (where the most built pieces
// stand): the load a child waits for on that site. Sites whose content is not there are skipped.
void BM_SiteLoad(benchmark::State& state) {
  UseShippedGamePlay();
  const Site site = static_cast<Site>(state.range(0));
  if (!SiteContentPresent(site)) {
    state.SkipWithError("no content for this site");
    return;
  }
  state.SetLabel(SiteFolder(site));
  bs::Engine engine;
  for (auto _ : state) {
    PrefKeys::SelectedMode.Set(SiteNumber(site));
    GameManager::Instance().CurrentLevel = ModeOf(site).playableLevels;
    engine.LoadSceneNow(0);
    engine.Step(1.0 / 60);
  }
}
BENCHMARK(BM_SiteLoad)->DenseRange(0, kSiteCount - 1)->Unit(benchmark::kMillisecond);

void BM_GamePlayFrameDriving(benchmark::State& state) {
  UseShippedGamePlay();
  bs::Engine engine;
  StartHouseLevel(engine, 8);
  if (GSF_GameController* gc = GSF_GameController::instance()) gc->CancelInstruction();
  bs::Input::SetAxisOverride("Vertical", 1.0f);
  bs::Input::SetAxisOverride("Horizontal", 0.3f);
  for (int i = 0; i < 60; ++i) engine.Step(1.0 / 60);
  for (auto _ : state) engine.Step(1.0 / 60);
  // Shows the frames measured were the truck's: it was under way.
  if (GSF_GameController* gc = GSF_GameController::instance())
    if (bs::GameObject* truck = gc->PlayerMain.Get())
      if (auto* car = truck->GetComponent<bs::CarController>())
        state.counters["km/h"] = car->speed();
  state.counters["timeScale"] = bs::Time::timeScale();
  bs::Input::ClearAxisOverride("Vertical");
  bs::Input::ClearAxisOverride("Horizontal");
}
BENCHMARK(BM_GamePlayFrameDriving)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bs::bench::Main(argc, argv);
}
