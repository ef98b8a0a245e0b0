// A stretch of cracked road: drilled through, it gives way to a pile of rubble.
#pragma once

#include "engine/scene/Object.h"
#include "game/tasks/Drillable.h"

namespace bs {
class GameObject;
}

namespace game {

class DrillRoad : public Drillable {
  BS_COMPONENT(DrillRoad)

 public:
  // What is left once the road is broken (a template, copied in the road's place).
  bs::Handle<bs::GameObject> destroyReplace;

  void ChechProgress() override;
  void DestroyRoad();
};

}  // namespace game
