// Hands a named axis to an operation every frame: controls whose operation moves one smoothing
// step per call (a vehicle's throttle and steering) need the value each frame, also the 0 once
// the pedal is let go. The axis is read through the on-screen layer, so hold buttons that set a
// virtual axis (TouchButton's axisName) and the keyboard both drive it.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace bs {

class AxisRelay : public Behaviour {
  BS_COMPONENT(AxisRelay)

 public:
  std::string axisName;
  bool raw = false;  // GetAxisRaw instead of the eased value
  float scale = 1.0f;
  EventList onValue;  // with the value (float), every frame

  void Update() override;
};

}  // namespace bs
