// The level bot: plays one level of the game-play scene from its start through its win panel
// with the controls a child has (the on-screen buttons, the drive panel, taps on the screen).
// It reads the world to plan (the level controller's current finish point and objective count,
// where the vehicle and the task triggers are) but never moves an object, writes a game field
// or calls a task: everything it does goes through BotHands.
//
// It fails the level on a loss, on an error line or a line ending " in the inspector !", when
// the level does not end within three times its planned length, when an objective completes out
// of order or one action completes two, on a timed level won in its last second, and on a win
// that does not write the progress, unlock and certificate keys a win writes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Math.h"
#include "game/bot/BotDriver.h"
#include "game/bot/BotHands.h"
#include "game/bot/BotRoutes.h"
#include "game/core/Site.h"

namespace bs {
class Engine;
class GameObject;
class LogCapture;
class Transform;
}  // namespace bs

namespace game {

class GSF_GameController;
struct Level_Data;

struct LevelReport {
  Site site = Site::House;
  int level = 0;
  bool won = false;
  float gameSeconds = 0;  // game time from the level's start to its win panel (or the failure)
  float plannedSeconds = 0;
  int objectivesDone = 0;
  int objectives = 0;
  std::string failure;  // why the level failed; empty on a win

  // "house 3: WON in 41.2 s, objectives 2/2" or "... FAILED after ...: <why>".
  std::string Line() const;
};

// What the keys of a win must read afterwards, from what they read before it.
struct WinKeys {
  int progress = 0;  // house: the save's level; other sites: the site's progression key
  int unlock = 0;    // the next site's lock key (1: open); 0 without a next site
  int certificate = 0;
};
WinKeys ReadWinKeys(Site site);
WinKeys ExpectedAfterWin(Site site, int level, int playableLevels, int lockedLevel,
                         const WinKeys& before);

class LevelBot {
 public:
  static constexpr double kFrame = 0.02;  // the bot plays at 50 frames a second of game time

  explicit LevelBot(bs::Engine& engine);
  ~LevelBot();

  // Plays the level whose scene has just been loaded (its first frame not yet run). The level
  // panel's choice (site and level) must already be made.
  // With `stopAtControls` it stops once the instruction box is closed and the vehicle's
  // controls are up (a picture of the level's start); the report is then not a win.
  LevelReport Play(Site site, int level, bool stopAtControls = false);

 private:
  // One frame; false once the level has failed.
  bool Frame();
  template <class F>
  bool Until(F done, double seconds, const std::string& what);
  void Fail(const std::string& why);
  // Bot time left before the level is cut off whatever its game clock says.
  double Remaining() const { return 2 * deadline_ + 60 - clock_; }

  bool CloseInstructionBox();
  bool WaitForControls();
  bool PlayObjective(int k);
  bool FinishWin();

  // Actions, one per kind of objective. Each runs until the objective count drops.
  bool DriveInto(int k, bs::Transform* part, bs::GameObject* target, float maxSpeed,
                 float completesAfter);
  bool Carry(int k, bs::Transform* part, bs::GameObject* target, float completesAfter);
  bool CraneInto(int k, bs::Transform* part, bs::GameObject* target, float completesAfter);
  bool DriveOverAll(int k, bs::Transform* part, const std::vector<bs::GameObject*>& targets,
                    float maxSpeed);
  bool Scoop(int k, bs::GameObject* pile);
  bool Resurface(int k, bs::GameObject* fp, class CollideWithRoadPatch* roller);
  template <class F>
  bool ChooseTool(const std::string& button, F on, const std::string& what);
  bool Cut(int k, class TreeTick* tree, bs::GameObject* fp);
  bool Drill(int k, class Drillable* target, bool completes);
  class TreeTick* TreeFor(bs::GameObject* fp) const;
  bool ForkLift(int k, bs::GameObject* fp, class ForkLiftObject* pick);
  bool TapTool(const std::string& name);
  bs::GameObject* PourButton(const Level_Data& rec) const;
  bool Tutorial(int k, class GameTutorial* tut);
  bool Interior(int k, class InteriorSelection* sel);
  bool Taps(int k, bs::GameObject* fp);
  bool Paint(int k, class Painter* painter);
  bool PressWhenShown(int k, bs::GameObject* button, double seconds);
  // A job of stops: drive into stop `done()`'s sensor, press the button it brings up, wait
  // for the job to move on to the next stop.
  bool StopAndPress(int k, const std::vector<bs::GameObject*>& stops,
                    const std::function<int()>& done, bs::GameObject* button,
                    const std::string& job);
  bool Lamps(int k, class Level6* job);
  bool Pour2(int k, class Level2* job);
  bool WaitForDrop(int k, double seconds);

  // One frame of driving to the goal, round whatever stands in the way.
  void Steer(bs::GameObject* vehicle, const DriveButtons& buttons, const DriveGoal& goal);

  bs::GameObject* Vehicle() const;
  // The vehicle and its drive buttons while its panel is up; otherwise the thumbs come off
  // and it is false (a build-up or a park has the panel away for a while).
  bool AtControls(bs::GameObject*& v, DriveButtons& b);
  DriveButtons Buttons() const;
  bs::Transform* PartTagged(const std::string& tag) const;
  template <class T>
  bs::Transform* PartWith() const;
  float EstimatePlan(const Level_Data& rec) const;

  bs::Engine& engine_;
  std::unique_ptr<bs::LogCapture> log_;
  size_t logSeen_ = 0;
  BotHands hands_;
  BotDriver driver_;
  BotRoutes routes_;
  std::vector<bs::Vector3> way_;
  bs::Vector3 wayGoal_;
  double wayAt_ = -100;
  int wayBackOffs_ = -1;
  const bs::GameObject* wayVehicle_ = nullptr;
  GSF_GameController* gc_ = nullptr;
  LevelReport report_;
  double clock_ = 0;     // bot time since the level's start (unscaled)
  double deadline_ = 0;  // three times the planned length
  double lastAdTap_ = -1;
  std::string doing_;  // what the bot waits for, for the failure line
  float startTime_ = 0;
  int lastCount_ = 0;
  int dropsInAction_ = 0;
};

}  // namespace game
