// Drives a small machine (floor grinder, painter) with the four arrow buttons of its pad:
// "Forward", "Reverse", "Left" and "Right". The machines' models face their local -Z.
#pragma once

#include "engine/scene/Component.h"

namespace bs {
class Rigidbody;
}

namespace game {

class MoveMachine : public bs::Behaviour {
  BS_COMPONENT(MoveMachine)

 public:
  // Keys and pointer motion reach Input only while the input system gathers events.
  void Awake() override;
  // Turn rates per unit of speed: the left arrow turns a little quicker than the right one.
  static constexpr float kLeftTurn = 0.25f;
  static constexpr float kRightTurn = 0.15f;

  float speed = 0.0f;

  void Start() override;
  void Update() override;

 private:
  bs::Rigidbody* rb = nullptr;
};

}  // namespace game
