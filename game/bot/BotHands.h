// The bot's hands: fingers on the touch screen, nothing else. A finger goes down on a control's
// screen rectangle (or on a screen point, for taps into the 3D view) and stays there until it is
// lifted, exactly as a child's thumb would; a tap is down in one frame and up in the next.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Math.h"

namespace bs {
class GameObject;
class Slider;
}  // namespace bs

namespace game {

class BotHands {
 public:
  // Fingers the bot uses for its jobs; each holds at most one control at a time.
  enum Finger : int { kThrottle = 41, kSteer = 42, kTool = 43, kTap = 44 };

  // The centre of a shown control in screen pixels; false when it is hidden or has no rect.
  static bool ScreenCentre(const bs::GameObject* control, bs::Vector2& out);

  // Puts `finger` on the control (lifting it first from another one). False when the control
  // is not on screen.
  bool Hold(Finger finger, bs::GameObject* control);
  // The same off the control's centre, by a fraction of its half size each way (a stick
  // pushed down: {0, -0.9}).
  bool HoldAt(Finger finger, bs::GameObject* control, bs::Vector2 offset);
  bool holding(Finger finger, const bs::GameObject* control) const;
  void Lift(Finger finger);
  void LiftAll();

  // A tap: the finger goes down now and comes up before the next frame is played.
  bool Tap(bs::GameObject* control);
  void TapAt(bs::Vector2 screenPoint);

  // A tap on a slider's track where `value` sits (the slider jumps there, as under a finger).
  // False when the slider is not on screen.
  bool TapSlider(bs::Slider* slider, float value);

  // Called between two frames: lifts the fingers of last frame's taps.
  void BetweenFrames();

 private:
  struct Held {
    const bs::GameObject* control = nullptr;
    bs::Vector2 at;
    bs::Vector2 offset;
  };
  std::map<int, Held> held_;
  std::vector<bs::Vector2> tapsToLift_;
  bool tapDown_ = false;
};

}  // namespace game
