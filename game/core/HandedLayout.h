// A drive panel laid out for either hand. The panels are built for a right-handed child (the
// throttle under the right thumb); a left-handed one gets the same buttons mirrored across the
// screen: each child's anchors, pivot and offset turned about the vertical middle.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class HandedLayout : public bs::Behaviour {
  BS_COMPONENT(HandedLayout)

 public:
  // Whether the panel's children are mirrored now.
  bool mirrored = false;

  // Lays the panel out for a left hand (mirrored) or a right hand (as built).
  void Apply(bool leftHanded);

  // Adds the layout to `panel` when it has none and applies the hand.
  static void ApplyTo(bs::GameObject* panel, bool leftHanded);
  // Every panel of the loaded scenes that carries a layout, shown or not.
  static void ApplyToScene(bool leftHanded);
};

}  // namespace game
