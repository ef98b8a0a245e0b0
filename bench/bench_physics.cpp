// The physics fixed step: 200 boxes and one four-wheeled vehicle, and the trigger bookkeeping
// of 500 trigger volumes that moving bodies pass through. Each run reports, per fixed step,
// the whole physics step ("step_us"), the part spent inside Bullet's own step ("bullet_us")
// and what our layer adds on top ("overhead_us": syncing transforms, wheels, write-back,
// trigger and contact bookkeeping and delivery).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchMain.h"
#include "engine/data/Registry.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

using namespace bs;

class TriggerCounter : public Behaviour {
  BS_COMPONENT(TriggerCounter)
 public:
  long long events = 0;
  void OnTriggerEnter(Collider*) override { ++events; }
  void OnTriggerStay(Collider*) override { ++events; }
  void OnTriggerExit(Collider*) override { ++events; }
};
BS_REGISTER_COMPONENT(TriggerCounter) {}

GameObject* Box(const std::string& name, const Vector3& pos, const Vector3& size,
                bool trigger = false) {
  GameObject* go = GameObject::Create(name);
  go->transform()->SetPosition(pos);
  auto* b = go->AddComponent<BoxCollider>();
  b->size = size;
  b->isTrigger = trigger;
  return go;
}

Rigidbody* Vehicle(const Vector3& pos) {
  GameObject* root = Box("Vehicle", pos, {1.8f, 0.6f, 4.0f});
  root->GetComponent<BoxCollider>()->center = {0, 0.75f, 0};
  auto* rb = root->AddComponent<Rigidbody>();
  rb->mass = 1500;
  rb->SetCenterOfMass({0, 0.3f, 0});
  for (int i = 0; i < 4; ++i) {
    GameObject* w = GameObject::Create("Wheel");
    w->transform()->SetParent(root->transform(), false);
    w->transform()->SetLocalPosition({i % 2 ? 0.85f : -0.85f, 0.35f, i < 2 ? 1.3f : -1.3f});
    auto* wc = w->AddComponent<WheelCollider>();
    wc->radius = 0.35f;
    wc->suspensionDistance = 0.2f;
    if (i >= 2) wc->motorTorque = 400;
    if (i < 2) wc->steerAngle = 12;
  }
  return rb;
}

void Report(benchmark::State& state, const Physics::StepStats& before) {
  Physics::StepStats after = Physics::stepStats();
  double steps = static_cast<double>(after.steps - before.steps);
  if (steps <= 0) return;
  double total = (after.totalSeconds - before.totalSeconds) / steps * 1e6;
  double bullet = (after.bulletSeconds - before.bulletSeconds) / steps * 1e6;
  state.counters["step_us"] = total;
  state.counters["bullet_us"] = bullet;
  state.counters["overhead_us"] = total - bullet;
}

// 200 boxes dropped in a loose pile that is lifted back up every 150 steps, so the boxes keep
// falling, colliding and settling rather than sleeping; a vehicle drives in circles beside it.
void BM_FixedStep200BodiesAndVehicle(benchmark::State& state) {
  Log::SetEchoToStderr(false);
  Engine engine;
  Box("Ground", {0, -0.5f, 0}, {400, 1, 400});
  std::vector<Rigidbody*> boxes;
  std::vector<Vector3> starts;
  for (int i = 0; i < 200; ++i) {
    Vector3 p{static_cast<float>(i % 10) * 1.2f - 6, 1.0f + static_cast<float>(i / 50) * 1.5f,
              static_cast<float>((i / 10) % 5) * 1.2f - 3};
    GameObject* go = Box("Crate", p, {1, 1, 1});
    boxes.push_back(go->AddComponent<Rigidbody>());
    starts.push_back(p);
  }
  Vehicle({30, 0.1f, 0});
  engine.Step(0.02);
  Physics::StepStats before = Physics::stepStats();
  long long n = 0;
  for (auto _ : state) {
    if (++n % 150 == 0) {
      state.PauseTiming();
      for (size_t i = 0; i < boxes.size(); ++i) {
        boxes[i]->transform()->SetPosition(starts[i] + Vector3(0, 2, 0));
        boxes[i]->SetVelocity({});
      }
      state.ResumeTiming();
    }
    engine.Step(0.02);  // one frame, one fixed step
  }
  Report(state, before);
}
BENCHMARK(BM_FixedStep200BodiesAndVehicle)->Unit(benchmark::kMicrosecond);

// 500 trigger volumes on a 25 × 20 grid, 4 m apart, and 60 kinematic bodies that game code
// moves across them every frame, each inside a volume about half of the time.
void BM_TriggerBookkeeping500Volumes(benchmark::State& state) {
  Log::SetEchoToStderr(false);
  Engine engine;
  std::vector<TriggerCounter*> counters;
  for (int i = 0; i < 500; ++i) {
    GameObject* t = Box("Zone", {static_cast<float>(i % 25) * 4, 0, static_cast<float>(i / 25) * 4},
                        {2, 2, 2}, true);
    counters.push_back(t->AddComponent<TriggerCounter>());
  }
  std::vector<Rigidbody*> movers;
  for (int i = 0; i < 60; ++i) {
    GameObject* m = Box("Mover", {0, 0, static_cast<float>(i % 20) * 4}, {0.5f, 0.5f, 0.5f});
    auto* rb = m->AddComponent<Rigidbody>();
    rb->isKinematic = true;
    movers.push_back(rb);
  }
  engine.Step(0.02);
  Physics::StepStats before = Physics::stepStats();
  long long frame = 0;
  for (auto _ : state) {
    ++frame;
    for (size_t i = 0; i < movers.size(); ++i) {
      float x = static_cast<float>((frame * 7 + static_cast<long long>(i) * 13) % 1000) * 0.1f;
      movers[i]->transform()->SetPosition({x, 0, static_cast<float>(i % 20) * 4});
    }
    engine.Step(0.02);
  }
  Report(state, before);
  long long events = 0;
  for (auto* c : counters) events += c->events;
  state.counters["events_per_step"] = static_cast<double>(events) / static_cast<double>(frame);
}
BENCHMARK(BM_TriggerBookkeeping500Volumes)->Unit(benchmark::kMicrosecond);

// A ray cast as the cameras and the drill make them (range(0) metres long), in a level of
// 1,000 static boxes and 30 bodies: each query first brings the world up to date with what
// game code moved.
void BM_RaycastIn1000Colliders(benchmark::State& state) {
  const float length = static_cast<float>(state.range(0));
  Log::SetEchoToStderr(false);
  Engine engine;
  for (int i = 0; i < 1000; ++i)
    Box("Wall", {static_cast<float>(i % 40) * 3, 1, static_cast<float>(i / 40) * 3}, {1, 2, 1});
  for (int i = 0; i < 30; ++i)
    Box("Crate", {static_cast<float>(i) * 2, 5, -10}, {1, 1, 1})->AddComponent<Rigidbody>();
  engine.Step(0.02);
  RaycastHit hit;
  long long hits = 0;
  float z = 0;
  for (auto _ : state) {
    z = z > 70 ? 0 : z + 0.37f;
    hits += Physics::Raycast({-5, 1, z}, {1, 0, 0.05f}, hit, length) ? 1 : 0;
  }
  benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_RaycastIn1000Colliders)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

void RegisterLocalTypes() {
  BS_TYPE(TriggerCounter);
}

}  // namespace

int main(int argc, char** argv) {
  return bs::bench::Main(argc, argv, &RegisterLocalTypes);
}
