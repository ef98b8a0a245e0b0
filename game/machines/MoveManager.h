// Tap to place: a tap on a slab tagged "Paste" sends that slab to its place.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class MoveManager : public bs::Behaviour {
  BS_COMPONENT(MoveManager)

 public:
  // Keys and pointer motion reach Input only while the input system gathers events.
  void Awake() override;
  void Update() override;
};

}  // namespace game
