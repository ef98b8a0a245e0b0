// A hint at a spot of the excavator's first job: the first time the machine drives in, an
// animated joystick shows for four seconds how to work the arm.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace bs {
class Collider;
class GameObject;
}  // namespace bs

namespace game {

class ExcavatorGuide : public bs::Behaviour {
  BS_COMPONENT(ExcavatorGuide)

 public:
  bs::Handle<bs::GameObject> joyStickAnim;
  bs::Handle<bs::Collider> selfCollider;

  static constexpr float kHintSeconds = 4.0f;

  void OnTriggerEnter(bs::Collider* other) override;
  void OnDisable() override;
  void JoystickOff();
};

}  // namespace game
