// buildsite: the game and its command-line tools.
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Commands.h"
#include "engine/EngineTypes.h"
#include "game/GameTypes.h"

// Turns the command line into one Options record and hands it to a single command, whose return
// value becomes the exit code. Help ends with 0 and a refused command line with 2, both before any
// type is registered.
int main(int argc, char** argv) {
  app::Options o;
  const std::vector<std::string> args(argv + 1, argv + argc);
  const app::ParseResult parsed = app::ParseCommandLine(args, o);
  if (parsed.outcome == app::ParseOutcome::Help) {
    std::fputs(app::UsageText(), stdout);
    return 0;
  }
  if (parsed.outcome == app::ParseOutcome::Refused) {
    std::fprintf(stderr, "buildsite: %s\n", parsed.error.c_str());
    std::fputs(app::UsageText(), stderr);
    return 2;
  }
  bs::RegisterEngineTypes();
  game::RegisterGameTypes();
  app::ApplyDataDir(o);
  app::InstallBuildList();
  if (o.saveInfo) return app::RunSaveInfo(o);
  if (o.bot) return app::RunBot(o);
  if (o.saveLoop || o.saveLoopRounds > 0) return app::RunSaveLoop(o);
  // The save report, the bot and the save loop have returned by now, so they run without these
  // handlers.
  app::InstallQuitSignals();
  if (!o.screenshot.empty()) return app::RunScreenshot(o);
  if (o.monkeySeconds > 0) return app::RunMonkey(o);
  if (o.headless) return app::RunHeadless(o);
  return app::RunWindow(o);
}
