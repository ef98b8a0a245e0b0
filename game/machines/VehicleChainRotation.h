// Pedal handlers of a tracked vehicle: they tell the game state which way the tracks should
// scroll; the track scroller reads the flags and clears them once the vehicle stands.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class VehicleChainRotation : public bs::Behaviour {
  BS_COMPONENT(VehicleChainRotation)

 public:
  void ForwardDown();
  void ForwardUp();
  void BackWardDown();
  void BackWardUp();
};

}  // namespace game
