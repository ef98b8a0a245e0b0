// Peak memory: the game drawing the game-play scene at 1280x720 for a few seconds against the
// smallest SDL + GLES3 program drawing as many frames, and the game headless on the same scene.
// Release build, Mesa's software renderer on two threads (set here):
//   build/release/bench/bench_memory [RUNS]
// The last line is the figure.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/ProcessRun.h"

int main(int argc, char** argv) {
  using namespace bs::bench;
  int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  char tmpl[] = "/tmp/bs-bench-mem-XXXXXX";
  std::string dir = mkdtemp(tmpl) ? tmpl : "/tmp";
  const std::vector<std::string> env = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                        "LP_NUM_THREADS=2", "BUILDSITE_QUIET_LOG=1",
                                        "ALSOFT_DRIVERS=null"};
  std::vector<double> drawn, minimal, headless;
  for (int i = 0; i < runs; ++i) {
    RunResult g = Run({BS_GAME_EXE, "--screenshot", dir + "/shot.png", "--after", "5", "--scene",
                       "GamePlay", "--data-dir", dir},
                      env, "", false);
    RunResult m = Run({BS_MINIMAL_GL_EXE, "--frames", "300"}, env, "", false);
    RunResult h = Run({BS_GAME_EXE, "--headless", "--scene", "GamePlay", "--seconds", "20", "--fps",
                       "50", "--data-dir", dir},
                      env, "", false);
    if (!g.ok || !m.ok || !h.ok) {
      std::fprintf(stderr, "bench_memory: a run failed (drawn %d, minimal %d, headless %d)\n", g.ok,
                   m.ok, h.ok);
      return 1;
    }
    drawn.push_back(g.peakMegabytes);
    minimal.push_back(m.peakMegabytes);
    headless.push_back(h.peakMegabytes);
  }
  double g = Median(drawn), m = Median(minimal), h = Median(headless);
  std::printf("%-44s %10s\n", "peak resident memory (median)", "MB");
  std::printf("%-44s %10.1f\n", "game drawing GamePlay, 5 s at 60 fps", g);
  std::printf("%-44s %10.1f\n", "minimal SDL+GLES3 program, 300 frames", m);
  std::printf("%-44s %10.1f\n", "game headless, GamePlay 20 s", h);
  std::printf(
      "peak memory: %.1f MB rendering (%.1f MB over the minimal program), %.1f MB "
      "headless (goals: <= 120 MB, <= 40 MB)\n",
      g, g - m, h);
  return 0;
}
