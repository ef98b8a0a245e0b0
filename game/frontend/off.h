// The start-up hand-over: the title scene stays up for six seconds of real time while the
// game gets going, then the main menu opens.
#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace game {

class off : public bs::Behaviour {
  BS_COMPONENT(off)

 public:
  void Start() override;

 private:
  bs::Routine OpenMenu();
};

}  // namespace game
