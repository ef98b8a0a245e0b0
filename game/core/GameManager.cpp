#include "game/core/GameManager.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

#include <new>

namespace game {

GameManager* GameManager::instance = nullptr;

GameManager& GameManager::Instance() {
  if (!instance) instance = new GameManager();  // lives for the whole process on purpose
  return *instance;
}

void GameManager::ResetForTests() {
  // Rebuilt in place, so references that tests took earlier stay valid.
  GameManager& gm = Instance();
  gm.~GameManager();
  new (&gm) GameManager();
}

namespace {

// The level controller exists only in the game-play scene; everywhere else the reports change
// the state and stop there. The first component of the tagged object that takes the reports
// receives them.
LevelReports* LevelController() {
  if (!bs::Engine::Exists()) return nullptr;
  bs::GameObject* go = bs::GameObject::FindWithTag(kGameControllerTag);
  if (!go) return nullptr;
  for (auto& c : go->components())
    if (auto* reports = dynamic_cast<LevelReports*>(c.get()); reports && !c->destroyRequested())
      return reports;
  return nullptr;
}

}  // namespace

void GameManager::TaskComplete() {
  --Objectives;
  if (LevelReports* level = LevelController()) level->OnLevelCheck();
}

void GameManager::GameLoose() {
  GameStatus = "Loose";
  if (LevelReports* level = LevelController()) level->OnLevelCheck();
}

void GameManager::PauseTimer() {
  if (LevelReports* level = LevelController()) level->SetTimerPaused(true);
}

void GameManager::ResumeTimer() {
  if (LevelReports* level = LevelController()) level->SetTimerPaused(false);
}

}  // namespace game
