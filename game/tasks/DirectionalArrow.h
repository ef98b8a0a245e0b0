// The big arrow that always points at the current objective.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class DirectionalArrow : public bs::Behaviour {
  BS_COMPONENT(DirectionalArrow)

 public:
  void Update() override;
};

}  // namespace game
