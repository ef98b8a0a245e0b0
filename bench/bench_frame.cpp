// The engine's own per-frame overhead: 1,000 objects, each with a behaviour that moves its
// transform every frame, stepped headless on the virtual clock.
#include <benchmark/benchmark.h>

#include "bench/BenchMain.h"
#include "engine/data/Registry.h"
#include "engine/log/Log.h"
#include "engine/scene/Engine.h"

namespace {

// Times two engine costs with one small component: a step over many moving objects, and a step
// that also clones and destroys an object with eight parts. Spinner supplies the work, and main
// hands RegisterLocalTypes to the shared bench main, which calls it before the benchmarks run.
class Spinner : public bs::Behaviour {
  BS_COMPONENT(Spinner)
 public:
  float speed = 90;
  void Update() override {
    transform()->Rotate({0, speed * bs::Time::deltaTime(), 0});
    bs::Vector3 p = transform()->position();
    // Taken from the frame number, not added up, so the height stays between 0.5 and 1.4 however
    // long the run: frame 13 gives 0.8.
    p.y = 0.5f + 0.1f * static_cast<float>(bs::Time::frameCount() % 10);
    transform()->SetPosition(p);
  }
};
BS_REGISTER_COMPONENT(Spinner) {
  r.Field("speed", &Spinner::speed);
}

void BM_FrameOf1000Behaviours(benchmark::State& state) {
  bs::Log::SetEchoToStderr(false);
  bs::Engine engine;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    bs::GameObject* go = bs::GameObject::Create("Box");
    // Rows of 40 along x: box 85 stands at x 5, z 2.
    go->transform()->SetPosition({static_cast<float>(i % 40), 0, static_cast<float>(i / 40)});
    go->AddComponent<Spinner>();
  }
  // One step outside the timed loop keeps first-frame work out of the figure.
  engine.Step(1.0 / 60);
  for (auto _ : state) engine.Step(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FrameOf1000Behaviours)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_InstantiateAndDestroy(benchmark::State& state) {
  bs::Log::SetEchoToStderr(false);
  bs::Engine engine;
  bs::GameObject* tpl = bs::GameObject::Create("Truck");
  for (int i = 0; i < 8; ++i) {
    bs::GameObject* part = bs::GameObject::Create("Part");
    part->transform()->SetParent(tpl->transform());
    part->AddComponent<Spinner>();
  }
  tpl->SetActive(false);
  for (auto _ : state) {
    bs::GameObject* copy = bs::Instantiate(tpl);
    bs::Destroy(copy);
    // Inside the timed loop, so the figure is for clone, destroy and one whole frame together.
    engine.Step(1.0 / 60);
  }
}
BENCHMARK(BM_InstantiateAndDestroy)->Unit(benchmark::kMicrosecond);

void RegisterLocalTypes() {
  BS_TYPE(Spinner);
}

}  // namespace

int main(int argc, char** argv) {
  return bs::bench::Main(argc, argv, &RegisterLocalTypes);
}
