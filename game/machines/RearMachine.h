// A tool of the excavator arm's end (bucket, driller, cutter). Exactly one is current; the
// vehicle's input handler ticks it every frame and swaps tools by switching them off and on.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/machines/RearMachineType.h"

namespace bs {
class Animator;
}

namespace game {

class RearMachine : public bs::Behaviour {
  BS_COMPONENT(RearMachine)

 public:
  // Plays the tool's pick, drop or cut on the arm.
  bs::Handle<bs::Animator> rearArrowAnim;
  RearMachineType machineType = RearMachineType::bucket;
  std::string targetTag;
  bool isActive = false;

  virtual void Tick() = 0;
  // Marks the tool as current and shows its object (which then gets its frame calls).
  virtual void Activate() = 0;
  virtual void DeActivate() = 0;

 protected:
  // What every tool's Activate and DeActivate do.
  void SetToolActive(bool on);
};

}  // namespace game
