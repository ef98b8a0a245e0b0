// Start-up: process start to the first presented frame, the game (its first scene, a fresh data
// folder) against the smallest SDL + GLES3 program on the same machine, in alternating runs.
// The first game run compiles the shaders; later ones find them in the shader cache. Run from a
// release build with Mesa's software renderer on two threads (set here):
//   build/release/bench/bench_startup [RUNS]
// The last line is the figure.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/ProcessRun.h"

int main(int argc, char** argv) {
  using namespace bs::bench;
  int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 9;
  char tmpl[] = "/tmp/bs-bench-start-XXXXXX";
  std::string dir = mkdtemp(tmpl) ? tmpl : "/tmp";
  const std::vector<std::string> env = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                        "LP_NUM_THREADS=2", "BUILDSITE_QUIET_LOG=0",
                                        "ALSOFT_DRIVERS=null"};
  const std::string line = "First frame presented";
  std::vector<double> game, minimal;
  double cold = -1;
  for (int i = 0; i < runs; ++i) {
    RunResult g = Run({BS_GAME_EXE, "--window", "1280x720", "--data-dir", dir}, env, line, true);
    RunResult m = Run({BS_MINIMAL_GL_EXE}, env, line, true);
    if (g.secondsToLine < 0 || m.secondsToLine < 0) {
      std::fprintf(stderr, "bench_startup: a run showed no frame (game %s, minimal %s)\n",
                   g.secondsToLine < 0 ? "none" : "ok", m.secondsToLine < 0 ? "none" : "ok");
      return 1;
    }
    if (i == 0)
      cold = g.secondsToLine;
    else
      game.push_back(g.secondsToLine);
    minimal.push_back(m.secondsToLine);
  }
  double g = Median(game) * 1000, m = Median(minimal) * 1000;
  std::printf("%-44s %10s %10s %8s\n", "process start to first presented frame", "game", "minimal",
              "ratio");
  std::printf("%-44s %8.1f ms %8.1f ms %8.2f\n", "first run (shaders compiled)", cold * 1000, m,
              cold * 1000 / m);
  std::printf("%-44s %8.1f ms %8.1f ms %8.2f\n", "later runs, median (shader cache)", g, m, g / m);
  std::printf("start-up: %.1f ms, %.2fx a minimal SDL+GL program (goal: <= 150 ms, <= 2x)\n", g,
              g / m);
  return 0;
}
