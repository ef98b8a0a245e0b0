// A tree the cutter takes: the cutter's touch starts its cutting sequence and the standing
// tree goes half a second later (the cutter then holds a tree of its own).
#pragma once

#include "engine/scene/Component.h"

namespace game {

class TreeTick : public bs::Behaviour {
  BS_COMPONENT(TreeTick)

 public:
  static constexpr float kFellDelay = 0.5f;

  void OnTriggerEnter(bs::Collider* other) override;
};

}  // namespace game
