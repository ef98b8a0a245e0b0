// A hint over the crane's work spot: when the truck or the rods arrive, an arrow shows for
// four seconds where to go.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace bs {
class GameObject;
}

namespace game {

class CraneArrow : public bs::Behaviour {
  BS_COMPONENT(CraneArrow)

 public:
  bs::Handle<bs::GameObject> arrow;

  static constexpr float kHintSeconds = 4.0f;

  void OnTriggerEnter(bs::Collider* other) override;
  void OnDisable() override;
  void ArrowDisappear();
};

}  // namespace game
