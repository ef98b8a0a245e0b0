/*
 * Tilts the bucket from its keys and plays a scoop or a tip as a coroutine on its animator.
 * StartPick and RearBucketDrop hold the vehicle and hide the panel, then start Sequence, which
 * changes the load on the way and gives everything back at the end. running_ counts the sequences
 * begun but not ended, which tells OnDisable whether there is something to undo.
 */
#include "game/machines/FrontBucket.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace game {

void FrontBucket::Start() {
  // Turning starts from the pose set in the scene; without this the first turn would start from
  // zero angles.
  if (target) myRotation = target->localEulerAngles();
}

void FrontBucket::Activate() {
  SetToolActive(true);
}
void FrontBucket::DeActivate() {
  SetToolActive(false);
}

void FrontBucket::Frontbucketfor() {
  TurnJoint(target.Get(), myRotation, myRotAxis, speed * bs::Time::deltaTime(), minValue, maxValue);
}

void FrontBucket::Frontbucketrea() {
  TurnJoint(target.Get(), myRotation, myRotAxis, -speed * bs::Time::deltaTime(), minValue,
            maxValue);
}

void FrontBucket::SetPitch(float p) {
  // The sound source belongs to the arm, not the bucket; with either one missing the bucket still
  // tilts, silently.
  if (RearArron* arm = soundT.Get())
    if (bs::AudioSource* a = arm->audioF.Get()) a->SetPitch(p);
}

void FrontBucket::Update() {
  if (bs::Input::GetKey(KeyAB) && bs::Input::GetKey(KeyFOR)) {
    Frontbucketfor();
    SetPitch(1.14f);
  } else if (bs::Input::GetKeyUp(KeyFOR)) {
    SetPitch(1.0f);
  }
  // This pair is checked apart from the one above and runs last, so its pitch wins: letting go of
  // KeyFOR while KeyAB and KeyBAK are held sets 1.0 and then 1.14 in the same frame.
  if (bs::Input::GetKey(KeyAB) && bs::Input::GetKey(KeyBAK)) {
    Frontbucketrea();
    SetPitch(1.14f);
  } else if (bs::Input::GetKeyUp(KeyBAK)) {
    SetPitch(1.0f);
  }
}

void FrontBucket::LateUpdate() {
  if (Pis1T && Pis2T) FacePair(Pis1T.Get(), Pis2T.Get());
}

void FrontBucket::StartPick(std::function<void()>) {
  // A full bucket refuses a scoop, and so does a switched-off one, whose coroutine could not run
  // to release the hold taken below.
  if (picked || !gameObject()->activeInHierarchy()) return;
  hold_.Hold();
  ToolSequence::StartAnimation(frontAnim.Get(), "Pick");
  ToolSequence::ShowPanel(false);
  if (bs::Animator* a = frontAnim.Get()) a->SetEnabled(true);
  ++running_;
  StartCoroutine(Sequence(true));
}

void FrontBucket::RearBucketDrop() {
  if (!picked || !gameObject()->activeInHierarchy()) return;
  hold_.Hold();
  ToolSequence::StartAnimation(frontAnim.Get(), "Drop");
  ToolSequence::ShowPanel(false);
  if (bs::Animator* a = frontAnim.Get()) a->SetEnabled(true);
  ++running_;
  StartCoroutine(Sequence(false));
}

bs::Routine FrontBucket::Sequence(bool pick) {
  co_await ToolSequence::FollowAnimation(frontAnim, [this, pick] {
    // One callback serves both ways: a scoop sets picked and shows the pile, a tip clears picked
    // and hides it.
    picked = pick;
    if (bs::GameObject* load = DirtPile.Get()) load->SetActive(pick);
  });
  // Reached only by a sequence that runs to its end; one cut short is tidied up in OnDisable.
  --running_;
  ToolSequence::ShowPanel(true);
  if (bs::Animator* a = frontAnim.Get()) a->SetEnabled(false);
  hold_.Release();
}

void FrontBucket::OnDisable() {
  // Switching to another front tool stops a running sequence; the panel and the machine must
  // not stay held by it.
  if (running_ == 0) return;
  // picked is left as the sequence had it: a scoop stopped before its callback ran still counts as
  // empty.
  running_ = 0;
  ToolSequence::ShowPanel(true);
  if (bs::Animator* a = frontAnim.Get()) a->SetEnabled(false);
  hold_.ReleaseAll();
}

BS_REGISTER_COMPONENT(FrontBucket) {
  r.Base<game::FrontObjects>();
  r.Field("Pis1T", &FrontBucket::Pis1T)
      .Field("Pis2T", &FrontBucket::Pis2T)
      .Field("KeyFOR", &FrontBucket::KeyFOR)
      .Field("KeyAB", &FrontBucket::KeyAB)
      .Field("KeyBAK", &FrontBucket::KeyBAK)
      .Field("speed", &FrontBucket::speed)
      .Field("minValue", &FrontBucket::minValue)
      .Field("maxValue", &FrontBucket::maxValue)
      .Field("target", &FrontBucket::target)
      .Field("DirtPile", &FrontBucket::DirtPile)
      .Field("picked", &FrontBucket::picked)
      .Field("frontAnim", &FrontBucket::frontAnim)
      .Field("myRotAxis", &FrontBucket::myRotAxis)
      .Field("soundT", &FrontBucket::soundT);
  // RearBucketPick is both a template and a plain method, so the cast is needed to choose the one
  // without arguments.
  r.Op("RearBucketPick", static_cast<void (FrontBucket::*)()>(&FrontBucket::RearBucketPick))
      .Op("RearBucketDrop", &FrontBucket::RearBucketDrop)
      .Op("Frontbucketfor", &FrontBucket::Frontbucketfor)
      .Op("Frontbucketrea", &FrontBucket::Frontbucketrea);
}

}  // namespace game
