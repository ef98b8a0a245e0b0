// The programs inside the buildsite executable, one per file of app/.
#pragma once

#include <string>

namespace app {

struct Options {
  bool headless = false;
  std::string scene;        // empty: the first scene of the build list
  double seconds = 5.0;     // headless run length
  int fps = 60;             // headless frame rate of the virtual clock
  std::string inputScript;  // headless: timed player input to play (app/InputScript.h)
  std::string dataDir;      // overrides the persistent data folder
  bool saveInfo = false;
  bool saveLoop = false;   // the kill run's writer (app/SaveLoop.cpp)
  int saveLoopRounds = 0;  // --save-loop-rounds: that many, then a clean end
  std::string screenshot;  // PNG to write
  double after = 0.5;      // seconds before the screenshot
  int width = 1280, height = 720;
  bool fullscreen = false;
  bool bot = false;  // the level bot (game/bot)
  bool botCampaign = false;
  int botSite = -1;          // -1: every site
  int botLevel = 0;          // 0: every level
  double monkeySeconds = 0;  // headless: random taps, keys and axes for this long (app/Monkey.h)
  int seed = 1;              // the monkey's random seed
};

// The scenes the game can load, by name and build index.
void InstallBuildList();

// Steps a scene on the virtual clock with the null backends and prints the log.
int RunHeadless(const Options& o);
// Opens the window and plays (render module).
int RunWindow(const Options& o);
// Renders offscreen and writes one frame to a PNG (render module).
int RunScreenshot(const Options& o);
// Plays levels (or the campaign) headless with the level bot; non-zero when one fails.
int RunBot(const Options& o);
// Random taps, keys and axes on the virtual clock for o.monkeySeconds of wall time; non-zero
// after an error line or a screen that cannot be left (app/Monkey.cpp).
int RunMonkey(const Options& o);
// Prints the save file's path and what it holds, changing nothing; 1 when it is damaged or
// cannot be read.
int RunSaveInfo(const Options& o);

// The preference the save loop counts its rounds in, beside the save's coins.
constexpr const char* kSaveLoopKey = "SaveLoopRound";
// Saves progress and preferences round after round, printing "saved N" after each.
int RunSaveLoop(const Options& o);

// SIGHUP, SIGTERM and SIGINT close the game as its window's close button does.
void InstallQuitSignals();

// Points the persistent data folder at o.dataDir when it is set.
void ApplyDataDir(const Options& o);

}  // namespace app
