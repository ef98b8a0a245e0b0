// A dirt pile the excavator's rear bucket scoops from, or a place where it tips its load out
// and a heap grows. Touching it with the bucket completes the objective.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/tasks/ExcavateType.h"

namespace bs {
class GameObject;
}

namespace game {

class ExcavateDirtPile : public bs::Behaviour {
  BS_COMPONENT(ExcavateDirtPile)

 public:
  ExcavateType pileType = ExcavateType::drop;
  bs::Handle<bs::GameObject> dropPile;
  // Scoops taken from this pile; the bucket raises it when a scoop is done.
  int pickedPile = 0;

  // How much taller the heap gets with each load tipped onto it.
  static constexpr float kHeapRise = 0.2f;

  void OnTriggerEnter(bs::Collider* other) override;
  // Shows the heap and makes it one load taller (half a second after each tip, also when the
  // level has hidden the drop place meanwhile).
  void DropChanges();
};

}  // namespace game
