#include "game/machines/MoveMachine.h"

#include "engine/data/Registry.h"
#include "engine/input/InputSystem.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace game {

BS_REGISTER_COMPONENT(MoveMachine) {
  r.Field("speed", &MoveMachine::speed);
}

void MoveMachine::Awake() {
  bs::Engine::Get().GetSystem<bs::InputSystem>();
}

void MoveMachine::Start() {
  rb = GetComponent<bs::Rigidbody>();
}

// The driver sits facing the model's -Z, so a yaw towards the driver's left is a negative turn
// about up in our left-handed frame, and the right arrow turns the other way.
void MoveMachine::Update() {
  const float dt = bs::Time::deltaTime();
  bs::Transform* t = transform();
  if (rb) {
    if (bs::VirtualInput::GetButton("Forward"))
      rb->AddForce(-t->forward() * speed * dt, bs::ForceMode::Acceleration);
    if (bs::VirtualInput::GetButton("Reverse"))
      rb->AddForce(t->forward() * speed * dt, bs::ForceMode::Acceleration);
  }
  if (bs::VirtualInput::GetButton("Left")) t->Rotate(t->up() * (-speed * kLeftTurn * dt));
  if (bs::VirtualInput::GetButton("Right")) t->Rotate(t->up() * (speed * kRightTurn * dt));
}

}  // namespace game
