// The main of every benchmark program: registers the scene-file types as the game does, then
// runs the benchmarks. `registerLocal` adds the program's own probe components.
#pragma once

#include <benchmark/benchmark.h>

#include "engine/EngineTypes.h"
#include "game/GameTypes.h"

namespace bs::bench {

inline int Main(int argc, char** argv, void (*registerLocal)() = nullptr) {
  RegisterEngineTypes();
  game::RegisterGameTypes();
  if (registerLocal) registerLocal();
  ::benchmark::Initialize(&argc, argv);
  if (::benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  ::benchmark::RunSpecifiedBenchmarks();
  ::benchmark::Shutdown();
  return 0;
}

}  // namespace bs::bench
