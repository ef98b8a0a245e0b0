// The steps the loader's tools share when they play a scoop, a tip or a cut: the machine is
// held still, the control panel goes away, and the sequence follows its animation until the
// animation is nearly over.
#pragma once

#include <functional>

#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace bs {
class Animator;
class Rigidbody;
}  // namespace bs

namespace game {

// Holds the excavator still (its body stopped and kinematic) while one or more sequences run,
// and gives it back as it was when the last one ends.
class VehicleHold {
 public:
  void Hold();
  void Release();
  // Gives the machine back at once, however many sequences held it (their object went away).
  void ReleaseAll();
  bool holding() const { return count_ > 0; }

 private:
  bs::Handle<bs::Rigidbody> body_;
  bool wasKinematic_ = false;
  int count_ = 0;
};

namespace ToolSequence {
// Hides or shows the player's control panel, when the scene has one.
void ShowPanel(bool shown);
// Starts `state` on the animator at once and switches the animator on.
void StartAnimation(bs::Animator* anim, const char* state);
// Waits 0.1 s, then every frame reads the animator's progress through its state: past half way
// it runs `halfWay` (every such frame), and it ends once 0.9 of the state has played. Without
// an animator there is nothing to follow: the half-way step runs once and it ends.
bs::Routine FollowAnimation(bs::Handle<bs::Animator> anim, std::function<void()> halfWay);
}  // namespace ToolSequence

}  // namespace game
