// The arm's drill. While it is the current tool it looks along its own up direction (the bit)
// every frame; whatever the bit is on shows the drilling dust there, and a drillable object
// (or the drillable a hit part belongs to) wears down by the frame's time.
#pragma once

#include "engine/scene/Math.h"
#include "game/machines/RearMachine.h"

namespace game {

class Baffle : public RearMachine {
  BS_COMPONENT(Baffle)

 public:
  void Tick() override;
  void Activate() override;
  void DeActivate() override;

  // Whether the bit was on something at the last tick, and where.
  bool drilling() const { return drilling_; }
  const bs::Vector3& lastHit() const { return lastHit_; }
  float drillDistance = 0;

 private:
  bool drilling_ = false;
  bs::Vector3 lastHit_;
};

}  // namespace game
