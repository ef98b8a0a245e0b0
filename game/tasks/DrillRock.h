// A rock in the way: drilled through, it is gone.
#pragma once

#include "game/tasks/Drillable.h"

namespace game {

class DrillRock : public Drillable {
  BS_COMPONENT(DrillRock)

 public:
  void ChechProgress() override;
  void DestroyRoad();
};

}  // namespace game
