#include "game/core/GameManager.h"

#include "engine/data/Registry.h"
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
// the state and stop there. It is reached by operation name so that the game state does not
// depend on the level module: the first component of the tagged object that has the operation
// receives the call.
void CallOnController(const char* op, const bs::OpArg* arg) {
  if (!bs::Engine::Exists()) return;
  bs::GameObject* go = bs::GameObject::FindWithTag(kGameControllerTag);
  if (!go) return;
  for (auto& c : go->components())
    if (!c->destroyRequested() && bs::Engine::CallOperation(*c, op, arg)) return;
}

}  // namespace

void GameManager::TaskComplete() {
  --Objectives;
  CallOnController(kOnLevelCheckOp, nullptr);
}

void GameManager::GameLoose() {
  GameStatus = "Loose";
  CallOnController(kOnLevelCheckOp, nullptr);
}

void GameManager::PauseTimer() {
  bs::OpArg on = bs::OpArg::Bool(true);
  CallOnController(kSetTimerPausedOp, &on);
}

void GameManager::ResumeTimer() {
  bs::OpArg off = bs::OpArg::Bool(false);
  CallOnController(kSetTimerPausedOp, &off);
}

}  // namespace game
