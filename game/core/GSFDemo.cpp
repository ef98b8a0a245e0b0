/*
 * Forwards each call to the GameManager method of the same name, holding no state itself.
 * Registering the methods as ops is what lets scene events reach them by name.
 */
#include "game/core/GSFDemo.h"

#include "engine/data/Registry.h"
#include "game/core/GameManager.h"

namespace game {

void GSFDemo::TaskComplete() {
  GameManager::Instance().TaskComplete();
}
void GSFDemo::GameLoose() {
  GameManager::Instance().GameLoose();
}
void GSFDemo::PauseTimer() {
  GameManager::Instance().PauseTimer();
}
void GSFDemo::ResumeTimer() {
  GameManager::Instance().ResumeTimer();
}

BS_REGISTER_COMPONENT(GSFDemo) {
  r.Op("TaskComplete", &GSFDemo::TaskComplete);
  r.Op("GameLoose", &GSFDemo::GameLoose);
  r.Op("PauseTimer", &GSFDemo::PauseTimer);
  r.Op("ResumeTimer", &GSFDemo::ResumeTimer);
}

}  // namespace game
