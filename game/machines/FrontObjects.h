// A tool of the loader end (lift, forks, loader bucket). The input handler swaps them by
// switching them off and on; a switched-off tool's object gets no frame calls.
#pragma once

#include "engine/scene/Component.h"
#include "game/machines/FrontMachineType.h"

namespace game {

class FrontObjects : public bs::Behaviour {
  BS_COMPONENT(FrontObjects)

 public:
  bool isActive = false;
  FrontMachineType machineType = FrontMachineType::lifter;

  virtual void Activate() = 0;
  virtual void DeActivate() = 0;

 protected:
  void SetToolActive(bool on);
};

}  // namespace game
