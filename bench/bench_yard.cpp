// The machine yard headless with every machine at work at once: each car controller driving in
// a circle, the arrow-pad machines turning, the crane's extender running out and its belt
// scrolling. Measured beside one driving frame of a heavy house level, the heaviest frame the
// shipped game has, so the two can be read side by side.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/BenchMain.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/log/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/store/DataDir.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/vehicles/CarController.h"
#include "game/core/GameManager.h"
#include "game/level/GSF_GameController.h"
#include "game/machines/CraneChainMovement.h"
#include "game/machines/CraneController.h"

using namespace game;

namespace {

void Quiet() {
  bs::Log::SetEchoToStderr(false);
  unsetenv("BUILDSITE_CONTENT");
  static std::string dir = [] {
    char tmpl[] = "/tmp/bs-bench-yard-XXXXXX";
    return std::string(mkdtemp(tmpl) ? tmpl : "/tmp");
  }();
  bs::DataDir::Set(dir);
}

void BM_YardFrameEveryMachineWorking(benchmark::State& state) {
  Quiet();
  bs::SceneManager::SetBuildList({{"Yard", "scenes/Yard.json", nullptr}});
  bs::Engine engine;
  engine.LoadSceneNow(0);
  engine.Step(1.0 / 60);
  int cars = 0;
  for (auto* car : bs::FindObjectsOfType<bs::CarController>()) {
    car->SetCanControl(true);
    car->Throttle(1.0f);
    car->Steer(0.4f);
    ++cars;
  }
  for (const char* b : {"Forward", "Left"}) bs::VirtualInput::SetButtonDown(b);
  if (auto* crane = bs::FindObjectOfType<CraneController>()) crane->OnExtenderUp(true);
  if (auto* belt = bs::FindObjectOfType<CraneChainMovement>()) belt->AccelatorUp();
  for (int i = 0; i < 60; ++i) engine.Step(1.0 / 60);
  for (auto _ : state) engine.Step(1.0 / 60);
  state.counters["cars"] = cars;
  bs::VirtualInput::Reset();
}
BENCHMARK(BM_YardFrameEveryMachineWorking)->Unit(benchmark::kMicrosecond);

// The same frame as the game-play benchmark's: house level 8 with the truck under way.
void BM_HouseLevelFrameDriving(benchmark::State& state) {
  Quiet();
  bs::SceneManager::SetBuildList({{"GamePlay", "scenes/GamePlay.json", nullptr}});
  bs::Engine engine;
  bs::PlayerPrefs::SetInt("SelectedMode", 0);
  GameManager::Instance().CurrentLevel = 8;
  engine.LoadSceneNow(0);
  engine.Step(1.0 / 60);
  if (GSF_GameController* gc = GSF_GameController::instance()) gc->CancelInstruction();
  bs::Input::SetAxisOverride("Vertical", 1.0f);
  bs::Input::SetAxisOverride("Horizontal", 0.3f);
  for (int i = 0; i < 60; ++i) engine.Step(1.0 / 60);
  for (auto _ : state) engine.Step(1.0 / 60);
  bs::Input::ClearAxisOverride("Vertical");
  bs::Input::ClearAxisOverride("Horizontal");
}
BENCHMARK(BM_HouseLevelFrameDriving)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bs::bench::Main(argc, argv);
}
