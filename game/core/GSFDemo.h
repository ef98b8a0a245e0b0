// Lets scene events (buttons, animation events, enable/disable events) report to the game state
// without code of their own.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class GSFDemo : public bs::Behaviour {
  BS_COMPONENT(GSFDemo)

 public:
  void TaskComplete();
  void GameLoose();
  void PauseTimer();
  void ResumeTimer();
};

}  // namespace game
