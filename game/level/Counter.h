// Completes one objective on behalf of the tasks that count their own progress.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class Counter : public bs::Behaviour {
  BS_COMPONENT(Counter)

 public:
  void Complete();
};

}  // namespace game
