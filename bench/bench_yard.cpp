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
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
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

// A texture's mean colour: the flat paint a plain model would have worn in its place.
bs::Color AverageColour(const bs::Texture2D& t) {
  double sum[3] = {0, 0, 0};
  const size_t n = t.rgba.size() / 4;
  for (size_t i = 0; i < n; ++i)
    for (int k = 0; k < 3; ++k) sum[k] += t.rgba[4 * i + k];
  if (n == 0) return bs::Color(1, 1, 1, 1);
  return bs::Color(static_cast<float>(sum[0] / n / 255), static_cast<float>(sum[1] / n / 255),
                   static_cast<float>(sum[2] / n / 255), 1);
}

// The yard drawn offscreen at 1280x720 from the overview, as the models ship (argument 1) and
// with their generated meshes and ground textures swapped back for plain primitives
// (argument 0): what the livelier look costs a software-rendered frame.
void BM_YardRenderedFrame(benchmark::State& state) {
  Quiet();
  bs::EngineOptions o;
  o.headless = false;
  o.offscreen = true;
  o.windowWidth = 1280;
  o.windowHeight = 720;
  bs::Engine engine(o);
  auto& render = engine.GetSystem<bs::RenderSystem>();
  if (render.isNull()) {
    state.SkipWithError("no GL context");
    return;
  }
  bs::SceneManager::SetBuildList({{"Yard", "scenes/Yard.json", nullptr}});
  engine.LoadSceneNow(0);
  engine.Step(1.0 / 60);
  if (state.range(0) == 0) {
    for (bs::GameObject* go : engine.AllGameObjects(true)) {
      for (auto* mf : go->GetComponents<bs::MeshFilter>()) {
        const auto& m = mf->sharedMesh();
        if (!m || m->name.rfind("meshes/", 0) != 0) continue;
        const bool box = m->name.find("box") != std::string::npos;
        mf->mesh = bs::Mesh::Primitive(box ? bs::PrimitiveType::Box : bs::PrimitiveType::Cylinder);
      }
      for (auto* r : go->GetComponents<bs::MeshRenderer>()) {
        const auto& mat = r->sharedMaterial();
        if (mat && mat->mainTexture && mat->mainTexture->name.rfind("textures/crawler", 0) != 0) {
          mat->color = AverageColour(*mat->mainTexture);
          mat->mainTexture = nullptr;
        }
      }
    }
  }
  if (bs::GameObject* rig = bs::GameObject::Find("Cameras/Cam_Crane")) rig->SetActive(true);
  for (int i = 0; i < 10; ++i) engine.Step(1.0 / 60);
  for (auto _ : state) {
    render.RequestCapture();
    engine.Step(1.0 / 60);
    benchmark::DoNotOptimize(render.TakeCapture());
  }
  state.counters["drawCalls"] = render.stats().drawCalls;
  state.counters["triangles"] = render.stats().triangles;
}
BENCHMARK(BM_YardRenderedFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bs::bench::Main(argc, argv);
}
