// Steel rods for a frame: at a drop place a bundle pops into place rod by rod; at a rod pile
// one bundle leaves the pile. Drops fill bundles 0, 1, 2 ... and piles empty 3, 2, 1 ... in a
// level, through the two shared counters "rodDrop" and "rodPick".
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace bs {
class GameObject;
}

namespace game {

class SteelRodsActivation : public bs::Behaviour {
  BS_COMPONENT(SteelRodsActivation)

 public:
  bool drop = false;
  bool pick = false;
  std::vector<bs::Handle<bs::GameObject>> s_Rods;
  std::vector<bs::Handle<bs::GameObject>> controls;
  float popDelayTime = 0.1f;

  // Bundles a full rod pile holds.
  static constexpr int kFullPile = 3;

  bool armed() const { return once_; }

  void Start() override;
  void OnTriggerEnter(bs::Collider* other) override;

 private:
  bs::Routine PopRods(bs::GameObject* bundle);
  bool once_ = false;
  // Rod bundles building up anywhere in the level: while one does, the vehicle stays held.
  static inline int building_ = 0;
};

}  // namespace game
