// The level bot over the shipped content: the wall time of one run over every level of every
// site there is, and its speed against the game time it plays (counter "x_realtime"). The goal
// for CI is all 93 levels in 60 s of wall time on two cores, well over 100 times real time.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "app/Commands.h"
#include "bench/BenchMain.h"
#include "engine/log/Log.h"
#include "engine/scene/Engine.h"
#include "engine/store/DataDir.h"
#include "engine/time/Time.h"
#include "game/bot/BotRun.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"

using namespace game;

namespace {

void BM_BotEveryLevel(benchmark::State& state) {
  bs::Log::SetEchoToStderr(false);
  unsetenv("BUILDSITE_CONTENT");
  double game = 0, wall = 0;
  int levels = 0, won = 0;
  for (auto _ : state) {
    char tmpl[] = "/tmp/bs-bench-bot-XXXXXX";
    bs::DataDir::Set(mkdtemp(tmpl) ? tmpl : "/tmp");
    GameManager::ResetForTests();
    SaveData::Instance.reset();
    bs::Engine engine;
    app::InstallBuildList();
    BotSummary s = RunLevelBot(engine, BotOptions{}, nullptr);
    for (const LevelReport& r : s.levels) {
      game += r.gameSeconds;
      won += r.won ? 1 : 0;
    }
    levels += static_cast<int>(s.levels.size());
    wall += s.wallSeconds;
    bs::Time::SetTimeScale(1);
  }
  state.counters["levels"] = levels / static_cast<double>(state.iterations());
  state.counters["won"] = won / static_cast<double>(state.iterations());
  state.counters["x_realtime"] = wall > 0 ? game / wall : 0;
}
BENCHMARK(BM_BotEveryLevel)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  return bs::bench::Main(argc, argv);
}
