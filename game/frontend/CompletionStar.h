// A star of the level-complete panel: it pops in, from six times its size, each time it is
// switched on.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class CompletionStar : public bs::Behaviour {
  BS_COMPONENT(CompletionStar)

 public:
  void OnEnable() override;
};

}  // namespace game
