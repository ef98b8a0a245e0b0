/*
 * Provides the steps that tool sequences share and a counted hold on the excavator's body. Holds
 * nest through count_: the first Hold stops the body and saves its kinematic flag, and the last
 * Release puts that flag back.
 */
#include "game/machines/ToolSequence.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/PlayerCanvas.h"
#include "game/machines/InputHandler.h"

namespace game {

void VehicleHold::Hold() {
  if (count_++ > 0) return;
  InputHandler* input = InputHandler::Instance();
  // Kept for Release, which must restore this same body.
  body_ = input ? input->rigid : bs::Handle<bs::Rigidbody>();
  if (bs::Rigidbody* b = body_.Get()) {
    b->SetVelocity(bs::Vector3::zero());
    b->SetAngularVelocity(bs::Vector3::zero());
    wasKinematic_ = b->isKinematic;
    b->isKinematic = true;
  }
}

void VehicleHold::Release() {
  if (count_ == 0 || --count_ > 0) return;
  if (bs::Rigidbody* b = body_.Get()) b->isKinematic = wasKinematic_;
  body_.Reset();
}

void VehicleHold::ReleaseAll() {
  if (count_ == 0) return;
  // Lets a single Release do the whole restore: three holds go from 3 to 1 to 0.
  count_ = 1;
  Release();
}

namespace ToolSequence {

void ShowPanel(bool shown) {
  PlayerCanvas* canvas = PlayerCanvas::Instance();
  if (!canvas) return;
  if (shown)
    canvas->EnablePLayerUI();
  else
    canvas->DisablePlayerUI();
}

void StartAnimation(bs::Animator* anim, const char* state) {
  if (!anim) return;
  anim->CrossFade(state, 0);
}

bs::Routine FollowAnimation(bs::Handle<bs::Animator> anim, std::function<void()> halfWay) {
  co_await bs::WaitForSeconds(0.1f);
  for (;;) {
    bs::Animator* a = anim.Get();
    // Looked up afresh each frame, since the animator can go away between frames; a missing one
    // counts as progress 1 and ends the loop. Progress 0.6 runs halfWay and waits a frame, while
    // 0.9 ends.
    float t = a ? a->GetCurrentAnimatorStateInfo(0).normalizedTime : 1.0f;
    if (t >= 0.9f) {
      if (!a && halfWay) halfWay();
      co_return;
    }
    if (t > 0.5f && halfWay) halfWay();
    co_await bs::NextFrame();
  }
}

}  // namespace ToolSequence
}  // namespace game
