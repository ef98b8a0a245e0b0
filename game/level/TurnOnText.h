// Keeps a button's label in step with the button: a locked, disabled button hides its text.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class TurnOnText : public bs::Behaviour {
  BS_COMPONENT(TurnOnText)

 public:
  void OnEnable() override;
};

}  // namespace game
