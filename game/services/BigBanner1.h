// Marks a panel that shows the medium-rectangle banner while it is up.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class BigBanner1 : public bs::Behaviour {
  BS_COMPONENT(BigBanner1)

 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
