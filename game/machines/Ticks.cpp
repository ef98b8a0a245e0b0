/*
 * Turns a grab's jaw while a pair of keys is held and runs a cut as a coroutine. Tick reads input
 * only while the tool is active, and both turning methods hand the same stored angles to
 * TurnJoint. A cut goes from RearTreePick, which hides the panel, to CutRoutine, which waits for
 * the animation and then shows the panel again. running_ counts the cuts under way, so that
 * OnDisable can tell whether it has one to tidy up after.
 */
#include "game/machines/Ticks.h"

#include "engine/anim/Animator.h"
#include "engine/data/Registry.h"
#include "engine/input/VirtualInput.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/machines/ToolSequence.h"

namespace game {

void Ticks::Start() {
  if (target_Ticks) myRotation = target_Ticks->localEulerAngles();
}

void Ticks::Activate() {
  SetToolActive(true);
}
void Ticks::DeActivate() {
  SetToolActive(false);
}

// The step is scaled by frame time, so the jaw's pace does not depend on the frame rate: speed 30
// over a 0.02 s frame gives 0.6. Ticksdowen passes the same step negated, with the same limits.
void Ticks::Ticksup() {
  TurnJoint(target_Ticks.Get(), myRotation, myRotAxis, speed * bs::Time::deltaTime(), minValue,
            maxValue);
}

void Ticks::Ticksdowen() {
  TurnJoint(target_Ticks.Get(), myRotation, myRotAxis, -speed * bs::Time::deltaTime(), minValue,
            maxValue);
}

void Ticks::Tick() {
  if (!isActive) return;
  if (bs::Input::GetKey(KeyAB) && bs::Input::GetKey(KeyFOR)) Ticksup();
  if (bs::Input::GetKey(KeyAB) && bs::Input::GetKey(KeyBAK)) Ticksdowen();
  if (bs::VirtualInput::GetButtonDown("Jump") && !picked) RearTreePick();
}

void Ticks::RearTreePick() {
  // The cut runs on the grab's own object; a grab that is not on the arm cannot cut.
  if (!gameObject()->activeInHierarchy()) return;
  // The grabbed tree went at the end of the last cut; this cut grows it in the jaws again.
  if (bs::GameObject* t = tree.Get()) t->SetActive(true);
  ToolSequence::StartAnimation(rearArrowAnim.Get(), "Cutter");
  ToolSequence::ShowPanel(false);
  if (bs::Animator* a = rearArrowAnim.Get()) a->SetEnabled(true);
  // Counted before the routine starts, so a disable at any later moment finds the cut.
  ++running_;
  StartCoroutine(CutRoutine());
}

bs::Routine Ticks::CutRoutine() {
  co_await ToolSequence::FollowAnimation(rearArrowAnim, [this] { picked = true; });
  --running_;
  ToolSequence::ShowPanel(true);
  if (bs::Animator* a = rearArrowAnim.Get()) a->SetEnabled(false);
  picked = false;
  if (bs::GameObject* t = tree.Get()) t->SetActive(false);
  // The trunk takes the grab's position but keeps the template's own rotation.
  if (bs::GameObject* t = treeTemplate.Get())
    bs::Instantiate(t, transform()->position(), t->transform()->rotation());
  // Raised last, so listeners find the panel back, the grabbed tree hidden and the trunk in place.
  // A cut broken off by OnDisable does not raise it.
  OnTreePick.Raise();
}

void Ticks::OnDisable() {
  // A cut stops with the grab's object; the panel must not stay hidden for it.
  if (running_ == 0) return;
  // Set to zero rather than counted down, because no routine is left to do its own decrement.
  running_ = 0;
  picked = false;
  ToolSequence::ShowPanel(true);
  if (bs::Animator* a = rearArrowAnim.Get()) a->SetEnabled(false);
}

void Ticks::LateUpdate() {
  if (Piston1A && Piston2A) FacePair(Piston1A.Get(), Piston2A.Get());
}

BS_REGISTER_COMPONENT(Ticks) {
  r.Base<game::RearMachine>();
  r.Field("Piston1A", &Ticks::Piston1A)
      .Field("Piston2A", &Ticks::Piston2A)
      .Field("KeyFOR", &Ticks::KeyFOR)
      .Field("KeyAB", &Ticks::KeyAB)
      .Field("KeyBAK", &Ticks::KeyBAK)
      .Field("speed", &Ticks::speed)
      .Field("minValue", &Ticks::minValue)
      .Field("maxValue", &Ticks::maxValue)
      .Field("target_Ticks", &Ticks::target_Ticks)
      .Field("myRotAxis", &Ticks::myRotAxis)
      .Field("soundR", &Ticks::soundR)
      .Field("picked", &Ticks::picked)
      .Field("tree", &Ticks::tree)
      .Field("treeTemplate", &Ticks::treeTemplate);
  r.Op("RearTreePick", &Ticks::RearTreePick)
      .Op("Ticksup", &Ticks::Ticksup)
      .Op("Ticksdowen", &Ticks::Ticksdowen);
}

}  // namespace game
