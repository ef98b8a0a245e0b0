// A pointing-hand hint that shows for a few seconds when its object starts.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

class HandImage : public bs::Behaviour {
  BS_COMPONENT(HandImage)

 public:
  bs::Handle<bs::GameObject> hand;

  void Hand();
  void Start() override;
};

}  // namespace game
