// buildsite: the game and its command-line tools.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/Commands.h"
#include "engine/EngineTypes.h"
#include "game/GameTypes.h"

namespace {

void Usage() {
  std::fprintf(
      stderr,
      "usage: buildsite [--window WxH] [--fullscreen] [--data-dir DIR]\n"
      "       buildsite --headless [--scene NAME] [--seconds S] [--fps N] [--input-script FILE]\n"
      "       buildsite --screenshot FILE.png [--after SECONDS] [--scene NAME] [--input-script "
      "FILE]\n"
      "       buildsite --save-info [--data-dir DIR]\n"
      "       buildsite --bot [--site N] [--level L] [--campaign] [--data-dir DIR]\n");
}

bool ParseSize(const char* s, int& w, int& h) {
  return std::sscanf(s, "%dx%d", &w, &h) == 2 && w > 0 && h > 0 && w <= 16384 && h <= 16384;
}

}  // namespace

int main(int argc, char** argv) {
  app::Options o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&](const char* what) -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "buildsite: %s needs a value\n", what);
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--scene") {
      o.scene = next("--scene");
    } else if (a == "--seconds") {
      o.seconds = std::atof(next("--seconds"));
    } else if (a == "--fps") {
      o.fps = std::atoi(next("--fps"));
      if (o.fps <= 0 || o.fps > 1000) {
        std::fprintf(stderr, "buildsite: --fps must be between 1 and 1000\n");
        return 2;
      }
    } else if (a == "--input-script") {
      o.inputScript = next("--input-script");
    } else if (a == "--data-dir") {
      o.dataDir = next("--data-dir");
    } else if (a == "--save-info") {
      o.saveInfo = true;
    } else if (a == "--screenshot") {
      o.screenshot = next("--screenshot");
    } else if (a == "--after") {
      o.after = std::atof(next("--after"));
    } else if (a == "--window") {
      if (!ParseSize(next("--window"), o.width, o.height)) {
        std::fprintf(stderr, "buildsite: --window takes WIDTHxHEIGHT, for example 1280x720\n");
        return 2;
      }
    } else if (a == "--bot") {
      o.bot = true;
    } else if (a == "--campaign") {
      o.botCampaign = true;
    } else if (a == "--site") {
      o.botSite = std::atoi(next("--site"));
    } else if (a == "--level") {
      o.botLevel = std::atoi(next("--level"));
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--help" || a == "-h") {
      Usage();
      return 0;
    } else {
      std::fprintf(stderr, "buildsite: unknown option %s\n", a.c_str());
      Usage();
      return 2;
    }
  }
  bs::RegisterEngineTypes();
  game::RegisterGameTypes();
  app::ApplyDataDir(o);
  app::InstallBuildList();
  if (o.saveInfo) return app::RunSaveInfo(o);
  if (o.bot) return app::RunBot(o);
  if (!o.screenshot.empty()) return app::RunScreenshot(o);
  if (o.headless) return app::RunHeadless(o);
  return app::RunWindow(o);
}
