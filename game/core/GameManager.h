// The process-wide game state: the front end's choice carried into the level, the running
// level's objective counter and outcome, and the channel through which task objects report to
// the level controller.
#pragma once

#include <string>

#include "engine/scene/Object.h"
#include "game/core/LevelReports.h"

namespace bs {
class GameObject;
}

namespace game {

class GameManager {
 public:
  // The single instance, created with the initial values below on the first request and kept
  // until the process ends; it belongs to no scene, so scene loads never touch it.
  static GameManager& Instance();

  GameManager(const GameManager&) = delete;
  GameManager& operator=(const GameManager&) = delete;

  bool Initialized = false;
  int CurrentLevel = 1;
  int CurrentPlayer = 0;
  // Empty while the level runs (the "null" status); "Loose" once the level is lost.
  std::string GameStatus;
  int Objectives = 0;
  int SessionStatus = 0;
  float vehicleInput = 0;
  float vehicleSpeed = 0;
  bool canWater = false;
  bool buttonPressedStatus = false;
  bool textureMoveForward = false;
  bool textureMoveBackWord = false;
  bs::Handle<bs::GameObject> mainCamera;

  // One objective done: lowers the counter, then lets the level controller check the level.
  void TaskComplete();
  // The level is lost: sets the status, then lets the level controller check the level.
  void GameLoose();
  void PauseTimer();
  void ResumeTimer();
  // The coin store calls this after a purchase; there is no inventory to update yet.
  void UpdateInventory() {}

  // Replaces the instance by a fresh one, as at process start. Tests only: game code never
  // resets the state as a whole.
  static void ResetForTests();

 private:
  GameManager() = default;
  static GameManager* instance;
};

}  // namespace game
