// What the game state tells the level controller of the game-play scene. The level controller
// implements it; the game state finds it on the object tagged "GameController", so game/core
// needs no level header and a scene without a level controller simply hears nothing.
#pragma once

namespace game {

inline constexpr const char* kGameControllerTag = "GameController";

class LevelReports {
 public:
  // An objective was done or the level was lost: the next objective, or the level's end.
  virtual void OnLevelCheck() = 0;
  // Stops or restarts the level countdown.
  virtual void SetTimerPaused(bool paused) = 0;

 protected:
  ~LevelReports() = default;
};

}  // namespace game
