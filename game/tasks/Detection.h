// A marker on the ground that vanishes when the vehicle reaches it (scene relays on it can
// bring up a button as it goes).
#pragma once

#include "engine/scene/Component.h"

namespace game {

class Detection : public bs::Behaviour {
  BS_COMPONENT(Detection)

 public:
  void Start() override;
  void OnTriggerEnter(bs::Collider* other) override;

 private:
  bool once_ = false;
};

}  // namespace game
