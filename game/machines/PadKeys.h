// Keyboard and gamepad for the machines whose on-screen controls are not the drive pedals:
//
// ArrowPadKeys sits on the floor grinder's and the painter's four-arrow pad: the left stick
// (or the arrow keys, W A S D) holds the pad's arrows, as a finger on them would.
//
// CraneKeys sits on the crane's arm panel: the right stick's sideways push (or L and J) runs
// the extender out and in, its up and down (or I and K) winds the rope in and lets it out
// along the rope slider.
//
// Like the panels' own buttons they do nothing while the panel is locked, and they only ever
// write while in use and once more on letting go, so a finger on the screen keeps its own.
#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace bs {
class Slider;
}

namespace game {

class CraneController;

class ArrowPadKeys : public bs::Behaviour {
  BS_COMPONENT(ArrowPadKeys)

 public:
  void Update() override;
  void OnDisable() override;

 private:
  void Hold(int arrow, bool down);
  std::array<bool, 4> held_{};  // Forward, Reverse, Left, Right
};

class CraneKeys : public bs::Behaviour {
  BS_COMPONENT(CraneKeys)

 public:
  // Rope slider units a second at full push.
  static constexpr float kRopeSpeed = 2.5f;

  bs::Handle<CraneController> crane;
  bs::Handle<bs::Slider> rope;

  void Update() override;
  void OnDisable() override;

 private:
  void Extend(int way);  // 1 out, -1 in, 0 stop
  int extending_ = 0;
};

}  // namespace game
