// Plays a truck's tipping animation backwards on request.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace bs {
class Animator;
}

namespace game {

class Testing : public bs::Behaviour {
  BS_COMPONENT(Testing)

 public:
  bs::Handle<bs::Animator> truckAnimator;

  void Start() override;
  void ReverseAnimattion();
};

}  // namespace game
