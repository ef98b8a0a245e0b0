// A frame of 1,000 lit, shadow-casting primitives at 1280x720 through the GL backend on
// Mesa's software driver (an offscreen surface, no display). Each frame is read back,
// so the figure includes the whole of the driver's work and not just the queueing of it.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/BenchMain.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace {

// Fills the scene of the engine that is already running, so it must follow the Engine's
// construction. With n at 0 the prop loop does nothing, leaving the camera, sun, sky and ground as
// the baseline.
void BuildField(int n, bool mixed, bool shadows) {
  using namespace bs;
  RenderSettings::skybox = Material::Create(ShaderKind::SkyGradient);
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition({0, 14, -30});
  cam->transform()->SetEulerAngles({28, 0, 0});
  cam->AddComponent<Camera>()->farClipPlane = 300;
  GameObject* sun = GameObject::Create("Sun");
  sun->transform()->SetEulerAngles({50, -30, 0});
  auto* light = sun->AddComponent<Light>();
  light->shadowDistance = 80;
  // Only the unshadowed case writes this field; otherwise the light keeps the mode it was created
  // with.
  if (!shadows) light->shadows = LightShadows::None;
  GameObject* ground = GameObject::Create("Ground");
  ground->transform()->SetLocalScale({10, 1, 10});
  ground->AddComponent<MeshFilter>()->mesh = Mesh::Primitive(PrimitiveType::Plane);
  ground->AddComponent<MeshRenderer>()->SetSharedMaterial(
      Material::Create(ShaderKind::Standard, {0.7f, 0.62f, 0.45f}));
  const PrimitiveType shapes[] = {PrimitiveType::Box,      PrimitiveType::Sphere,
                                  PrimitiveType::Cylinder, PrimitiveType::Capsule,
                                  PrimitiveType::Cone,     PrimitiveType::Wedge};
  std::vector<std::shared_ptr<Material>> paints;
  // Eight colours in even steps, from (0.3, 0.8, 0.2) at 0 to (0.93, 0.31, 0.55) at 7.
  for (int i = 0; i < 8; ++i)
    paints.push_back(Material::Create(ShaderKind::Standard,
                                      {0.3f + 0.09f * i, 0.8f - 0.07f * i, 0.2f + 0.05f * i}));
  for (int i = 0; i < n; ++i) {
    GameObject* go = GameObject::Create("Prop");
    // Rows of 40, one unit apart in x and 1.2 in z. Prop 999 is column 39 of row 24, so it stands
    // at x 19.5, z 23.8.
    go->transform()->SetPosition(
        {-19.5f + static_cast<float>(i % 40), 0.5f, -5 + 1.2f * static_cast<float>(i / 40)});
    go->transform()->SetEulerAngles({0, static_cast<float>(i * 17 % 360), 0});
    go->transform()->SetLocalScale({0.7f, 0.7f, 0.7f});
    // Shape repeats every 6 props and paint every 8, so with mixed shapes the same pairing returns
    // every 24 props.
    go->AddComponent<MeshFilter>()->mesh =
        Mesh::Primitive(mixed ? shapes[i % 6] : PrimitiveType::Box);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(paints[i % paints.size()]);
  }
}

void BM_FrameOfLitPrimitives(benchmark::State& state) {
  bs::Log::SetEchoToStderr(false);
  bs::EngineOptions o;
  o.headless = false;
  o.offscreen = true;
  o.windowWidth = 1280;
  o.windowHeight = 720;
  bs::Engine engine(o);
  auto& render = engine.GetSystem<bs::RenderSystem>();
  // The context can fail to come up, so this is tested before anything is built; the benchmark is
  // then reported as skipped with an error.
  if (render.isNull()) {
    state.SkipWithError("no GL context");
    return;
  }
  BuildField(static_cast<int>(state.range(0)), state.range(1) != 0, state.range(2) != 0);
  // One untimed frame, so that first-use work stays out of the measured loop.
  engine.Step(1.0 / 60);
  for (auto _ : state) {
    // The capture has to be asked for before the step that draws the frame and collected after it.
    render.RequestCapture();
    engine.Step(1.0 / 60);
    benchmark::DoNotOptimize(render.TakeCapture());
  }
  // Read once after the loop, so these are not averaged over the iterations.
  state.counters["drawCalls"] = render.stats().drawCalls;
  state.counters["objects"] = render.stats().objects;
  state.counters["shadowCasters"] = render.stats().shadowCasters;
  state.counters["triangles"] = render.stats().triangles;
}
// Arguments: objects, mixed shapes (0: all boxes), shadows. The last line is the empty site:
// sky, ground and read-back alone.
BENCHMARK(BM_FrameOfLitPrimitives)
    ->ArgNames({"objects", "mixed", "shadows"})
    ->Args({1000, 1, 1})
    ->Args({1000, 0, 1})
    ->Args({1000, 1, 0})
    ->Args({0, 1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return bs::bench::Main(argc, argv);
}
