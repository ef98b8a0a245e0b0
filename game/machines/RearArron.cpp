/*
 * Moves the arm's parts by one frame's step at a time and keeps the linked pairs aimed at each
 * other. Update asks, for each part and direction, whether keys or on-screen input want it to run,
 * and Check then calls the step and sets the sound's pitch. Sliding parts go on from their current
 * local position, while joints turn from Euler angles that Start reads once and TurnJoint keeps
 * from then on. LateUpdate aims the pairs after Update has moved the parts they hang on.
 */
#include "game/machines/RearArron.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/machines/CarControllerEX.h"
#include "game/machines/InputHandler.h"

namespace game {

namespace {
constexpr float kWorkingPitch = 1.14f;
constexpr float kRestPitch = 1.0f;

// The enabling key alone moves nothing, so several parts can share a direction key and be told
// apart by their enabling keys.
bool Held(bs::KeyCode enable, bs::KeyCode direction) {
  return bs::Input::GetKey(enable) && bs::Input::GetKey(direction);
}
}  // namespace

// Positions are local, so a part keeps its travel while the machine drives and turns. With a rate
// of 0.5 and a frame of 0.02 s the step is at most 0.01; a target 0.004 away is reached exactly,
// without overshoot.
void SlideToward(bs::Transform* part, const bs::Vector3& target, float rate) {
  if (!part) return;
  part->SetLocalPosition(
      bs::Vector3::MoveTowards(part->localPosition(), target, rate * bs::Time::deltaTime()));
}

// A pair with one half missing is left alone, so unused pairs need no setup.
void FacePair(bs::Transform* first, bs::Transform* second) {
  if (!first || !second) return;
  first->LookAt(second->position(), first->up());
  second->LookAt(first->position(), second->up());
}

// Works on the caller's stored angles because a rotation read back as Euler angles can come out as
// a different triple for the same pose, which would upset the limits. With 44.5 stored, a delta of
// 1 and hi at 45, the result is 45. A stored angle that starts outside the limits jumps to the
// nearer one on the first step.
void TurnJoint(bs::Transform* joint, bs::Vector3& angles, ArmAxis axis, float delta, float lo,
               float hi) {
  int i = static_cast<int>(axis);
  // The axis is used as an index into the vector, so a value outside 0 to 2 must not get through.
  if (i >= 0 && i <= 2) angles[i] = bs::Mathf::Clamp(angles[i] + delta, lo, hi);
  // The stored angle has already moved on by here, even when there is no joint to pose.
  if (joint) joint->SetLocalRotation(bs::Quaternion::Euler(angles));
}

// Both legs use the same speed field, so they stay level when driven together from matching
// positions.
void RearArron::RearliftupL() {
  SlideToward(targetA_L.Get(), forwardPos_L, speed);
}
void RearArron::RearliftdowenL() {
  SlideToward(targetA_L.Get(), rearPos_L, speed);
}
void RearArron::RearliftupR() {
  SlideToward(targetB_R.Get(), forwardPos_R, speed);
}
void RearArron::RearliftdowenR() {
  SlideToward(targetB_R.Get(), rearPos_R, speed);
}
// This segment and arrow5 have their own rates and end positions, independent of the legs and of
// each other.
void RearArron::Arrow0up() {
  SlideToward(arrow0.Get(), forwardPos_Arrow, speedRear_Arron);
}
void RearArron::Arrow0dowen() {
  SlideToward(arrow0.Get(), rearPos_Arrow, speedRear_Arron);
}
void RearArron::Arrow5up() {
  SlideToward(arrow5.Get(), forwardPos_Arrow5, speedRear_Arron5);
}
void RearArron::Arrow5dowen() {
  SlideToward(arrow5.Get(), rearPos_Arrow5, speedRear_Arron5);
}
// The four joints share this pattern: the signed rate times the frame time is the delta, so a rate
// of 30 adds 0.6 in a frame of 0.02 s. Up and down differ only in the sign, which assumes a rate
// above zero.
void RearArron::Arrow1up() {
  TurnJoint(Arrow1.Get(), myRotation_Arrow1, myRotAxis_Arrow1,
            +speedRear_Arrow1 * bs::Time::deltaTime(), minValue_Arrow1, maxValue_Arrow1);
}
void RearArron::Arrow1dowen() {
  TurnJoint(Arrow1.Get(), myRotation_Arrow1, myRotAxis_Arrow1,
            -speedRear_Arrow1 * bs::Time::deltaTime(), minValue_Arrow1, maxValue_Arrow1);
}
void RearArron::Arrow2up() {
  TurnJoint(Arrow2.Get(), myRotation_Arrow2, myRotAxis_Arrow2,
            +speedRear_Arrow2 * bs::Time::deltaTime(), minValue_Arrow2, maxValue_Arrow2);
}
void RearArron::Arrow2dowen() {
  TurnJoint(Arrow2.Get(), myRotation_Arrow2, myRotAxis_Arrow2,
            -speedRear_Arrow2 * bs::Time::deltaTime(), minValue_Arrow2, maxValue_Arrow2);
}
void RearArron::Arrow3up() {
  TurnJoint(Arrow3.Get(), myRotation_Arrow3, myRotAxis_Arrow3,
            +speedRear_Arrow3 * bs::Time::deltaTime(), minValue_Arrow3, maxValue_Arrow3);
}
void RearArron::Arrow3dowen() {
  TurnJoint(Arrow3.Get(), myRotation_Arrow3, myRotAxis_Arrow3,
            -speedRear_Arrow3 * bs::Time::deltaTime(), minValue_Arrow3, maxValue_Arrow3);
}
void RearArron::Arrow4up() {
  TurnJoint(Arrow4.Get(), myRotation_Arrow4, myRotAxis_Arrow4,
            +speedRear_Arrow4 * bs::Time::deltaTime(), minValue_Arrow4, maxValue_Arrow4);
}
void RearArron::Arrow4dowen() {
  TurnJoint(Arrow4.Get(), myRotation_Arrow4, myRotAxis_Arrow4,
            -speedRear_Arrow4 * bs::Time::deltaTime(), minValue_Arrow4, maxValue_Arrow4);
}

// Returns a copy, so changing it does not move the joint. A number outside 1 to 4 gives a default
// vector.
bs::Vector3 RearArron::storedAngles(int joint) const {
  switch (joint) {
    case 1:
      return myRotation_Arrow1;
    case 2:
      return myRotation_Arrow2;
    case 3:
      return myRotation_Arrow3;
    case 4:
      return myRotation_Arrow4;
    default:
      return {};
  }
}

// All three angles are taken from each joint's scene pose, because TurnJoint writes all three
// back: the two axes that do not turn keep their pose only through this read. It has to happen
// before the first step.
void RearArron::Start() {
  audioF = GetComponent<bs::AudioSource>();
  controller = GetComponent<CarControllerEX>();
  if (Arrow1) myRotation_Arrow1 = Arrow1->localEulerAngles();
  if (Arrow2) myRotation_Arrow2 = Arrow2->localEulerAngles();
  if (Arrow3) myRotation_Arrow3 = Arrow3->localEulerAngles();
  if (Arrow4) myRotation_Arrow4 = Arrow4->localEulerAngles();
}

// Runs the given step and raises the pitch, or restores the pitch in the frame the direction key
// comes up; otherwise the sound is left as it is. All parts share one audio source, so the last
// call in a frame to set the pitch wins, and a part still running raises it again in the next
// frame at the latest.
void RearArron::Check(bool run, Key releaseKey, void (RearArron::*step)()) {
  bs::AudioSource* audio = audioF.Get();
  if (run) {
    (this->*step)();
    if (audio) audio->SetPitch(kWorkingPitch);
  } else if (bs::Input::GetKeyUp(releaseKey)) {
    if (audio) audio->SetPitch(kRestPitch);
  }
}

void RearArron::Update() {
  // The legs read the shared input handler, while the joints read the one held by this machine's
  // car. Either may be missing, and then the keys still work.
  InputHandler* lifts = InputHandler::Instance();
  CarControllerEX* car = controller.Get();
  InputHandler* stick = car ? car->inp.Get() : nullptr;
  // The names cross over here: rearDownInput drives the legs toward their forward positions and
  // rearUpInput toward their rear ones.
  const bool liftsForward = lifts && lifts->rearDownInput;
  const bool liftsBack = lifts && lifts->rearUpInput;

  // Each leg has its own keys, but the on-screen flags move both. If both directions run in one
  // frame, both steps are applied in this order and cancel out in the middle of the travel.
  Check(Held(KeyAB_L, KeyFOR_L) || liftsForward, KeyFOR_L, &RearArron::RearliftupL);
  Check(Held(KeyAB_L, KeyBAK_L) || liftsBack, KeyBAK_L, &RearArron::RearliftdowenL);
  Check(Held(KeyAB_R, KeyFOR_R) || liftsForward, KeyFOR_R, &RearArron::RearliftupR);
  Check(Held(KeyAB_R, KeyBAK_R) || liftsBack, KeyBAK_R, &RearArron::RearliftdowenR);
  // Parts 0, 1, 4 and 5 answer to keys only; the stick flags are read just for joints 2 and 3.
  Check(Held(KeyAB_Arrow, KeyFOR_Arrow), KeyFOR_Arrow, &RearArron::Arrow0up);
  Check(Held(KeyAB_Arrow, KeyBAK_Arrow), KeyBAK_Arrow, &RearArron::Arrow0dowen);
  Check(Held(KeyAB_Arrow1, KeyFOR_Arrow1), KeyFOR_Arrow1, &RearArron::Arrow1up);
  Check(Held(KeyAB_Arrow1, KeyBAK_Arrow1), KeyBAK_Arrow1, &RearArron::Arrow1dowen);
  Check(Held(KeyAB_Arrow2, KeyFOR_Arrow2) || (stick && stick->arrow2UpInput), KeyFOR_Arrow2,
        &RearArron::Arrow2up);
  Check(Held(KeyAB_Arrow2, KeyBAK_Arrow2) || (stick && stick->arrow2DownInput), KeyBAK_Arrow2,
        &RearArron::Arrow2dowen);
  Check(Held(KeyAB_Arrow3, KeyFOR_Arrow3) || (stick && stick->arrow3UpInput), KeyFOR_Arrow3,
        &RearArron::Arrow3up);
  Check(Held(KeyAB_Arrow3, KeyBAK_Arrow3) || (stick && stick->arrow3DownInput), KeyBAK_Arrow3,
        &RearArron::Arrow3dowen);
  Check(Held(KeyAB_Arrow4, KeyFOR_Arrow4), KeyFOR_Arrow4, &RearArron::Arrow4up);
  Check(Held(KeyAB_Arrow4, KeyBAK_Arrow4), KeyBAK_Arrow4, &RearArron::Arrow4dowen);
  Check(Held(KeyAB_Arrow5, KeyFOR_Arrow5), KeyFOR_Arrow5, &RearArron::Arrow5up);
  Check(Held(KeyAB_Arrow5, KeyBAK_Arrow5), KeyBAK_Arrow5, &RearArron::Arrow5dowen);
}

// Runs after the frame's steps because a pair aimed before its parts moved would point at the old
// positions.
void RearArron::LateUpdate() {
  FacePair(Piston1F.Get(), Piston2F.Get());
  FacePair(Piston1G.Get(), Piston2G.Get());
  FacePair(Piston1B.Get(), Piston2B.Get());
  FacePair(Piston1C.Get(), Piston2C.Get());
  FacePair(Piston1D.Get(), Piston2D.Get());
  FacePair(Det1D.Get(), Det2D.Get());
  FacePair(Det1C.Get(), Det2C.Get());
}

// TurnJoint uses these values as vector indices, so X, Y and Z must stay 0, 1 and 2.
BS_REGISTER_ENUM(ArmAxis,
                 {{"XAxis", ArmAxis::XAxis}, {"YAxis", ArmAxis::YAxis}, {"ZAxis", ArmAxis::ZAxis}});

// audioF, controller and the stored joint angles are not registered, since Start fills them in.
BS_REGISTER_COMPONENT(RearArron) {
  r.Field("targetA_L", &RearArron::targetA_L);
  r.Field("targetB_R", &RearArron::targetB_R);
  // The rates default to 0, and a part whose rate is left unset does not slide.
  r.Field("speed", &RearArron::speed);
  r.Field("KeyFOR_L", &RearArron::KeyFOR_L);
  r.Field("KeyAB_L", &RearArron::KeyAB_L);
  r.Field("KeyBAK_L", &RearArron::KeyBAK_L);
  r.Field("forwardPos_L", &RearArron::forwardPos_L);
  r.Field("rearPos_L", &RearArron::rearPos_L);
  r.Field("KeyFOR_R", &RearArron::KeyFOR_R);
  r.Field("KeyAB_R", &RearArron::KeyAB_R);
  r.Field("KeyBAK_R", &RearArron::KeyBAK_R);
  r.Field("forwardPos_R", &RearArron::forwardPos_R);
  r.Field("rearPos_R", &RearArron::rearPos_R);
  r.Field("arrow0", &RearArron::arrow0);
  r.Field("KeyFOR_Arrow", &RearArron::KeyFOR_Arrow);
  r.Field("KeyAB_Arrow", &RearArron::KeyAB_Arrow);
  r.Field("KeyBAK_Arrow", &RearArron::KeyBAK_Arrow);
  r.Field("forwardPos_Arrow", &RearArron::forwardPos_Arrow);
  r.Field("rearPos_Arrow", &RearArron::rearPos_Arrow);
  r.Field("speedRear_Arron", &RearArron::speedRear_Arron);
  r.Field("Arrow1", &RearArron::Arrow1);
  r.Field("KeyFOR_Arrow1", &RearArron::KeyFOR_Arrow1);
  r.Field("KeyAB_Arrow1", &RearArron::KeyAB_Arrow1);
  r.Field("KeyBAK_Arrow1", &RearArron::KeyBAK_Arrow1);
  r.Field("speedRear_Arrow1", &RearArron::speedRear_Arrow1);
  // Both limits default to 0, so a joint with unset limits is clamped to 0 on its axis at its
  // first step. The minimum must not be above the maximum.
  r.Field("minValue_Arrow1", &RearArron::minValue_Arrow1);
  r.Field("maxValue_Arrow1", &RearArron::maxValue_Arrow1);
  r.Field("myRotAxis_Arrow1", &RearArron::myRotAxis_Arrow1);
  r.Field("Arrow2", &RearArron::Arrow2);
  r.Field("KeyFOR_Arrow2", &RearArron::KeyFOR_Arrow2);
  r.Field("KeyAB_Arrow2", &RearArron::KeyAB_Arrow2);
  r.Field("KeyBAK_Arrow2", &RearArron::KeyBAK_Arrow2);
  r.Field("speedRear_Arrow2", &RearArron::speedRear_Arrow2);
  r.Field("minValue_Arrow2", &RearArron::minValue_Arrow2);
  r.Field("maxValue_Arrow2", &RearArron::maxValue_Arrow2);
  r.Field("myRotAxis_Arrow2", &RearArron::myRotAxis_Arrow2);
  r.Field("Arrow3", &RearArron::Arrow3);
  r.Field("KeyFOR_Arrow3", &RearArron::KeyFOR_Arrow3);
  r.Field("KeyAB_Arrow3", &RearArron::KeyAB_Arrow3);
  r.Field("KeyBAK_Arrow3", &RearArron::KeyBAK_Arrow3);
  r.Field("speedRear_Arrow3", &RearArron::speedRear_Arrow3);
  r.Field("minValue_Arrow3", &RearArron::minValue_Arrow3);
  r.Field("maxValue_Arrow3", &RearArron::maxValue_Arrow3);
  r.Field("myRotAxis_Arrow3", &RearArron::myRotAxis_Arrow3);
  r.Field("Arrow4", &RearArron::Arrow4);
  r.Field("KeyFOR_Arrow4", &RearArron::KeyFOR_Arrow4);
  r.Field("KeyAB_Arrow4", &RearArron::KeyAB_Arrow4);
  r.Field("KeyBAK_Arrow4", &RearArron::KeyBAK_Arrow4);
  r.Field("speedRear_Arrow4", &RearArron::speedRear_Arrow4);
  r.Field("minValue_Arrow4", &RearArron::minValue_Arrow4);
  r.Field("maxValue_Arrow4", &RearArron::maxValue_Arrow4);
  r.Field("myRotAxis_Arrow4", &RearArron::myRotAxis_Arrow4);
  r.Field("arrow5", &RearArron::arrow5);
  r.Field("KeyFOR_Arrow5", &RearArron::KeyFOR_Arrow5);
  r.Field("KeyAB_Arrow5", &RearArron::KeyAB_Arrow5);
  r.Field("KeyBAK_Arrow5", &RearArron::KeyBAK_Arrow5);
  r.Field("forwardPos_Arrow5", &RearArron::forwardPos_Arrow5);
  r.Field("rearPos_Arrow5", &RearArron::rearPos_Arrow5);
  r.Field("speedRear_Arron5", &RearArron::speedRear_Arron5);
  // LateUpdate pairs 1 with 2 of the same letter; the order of registration has no part in it.
  r.Field("Piston1F", &RearArron::Piston1F);
  r.Field("Piston2F", &RearArron::Piston2F);
  r.Field("Piston1G", &RearArron::Piston1G);
  r.Field("Piston2G", &RearArron::Piston2G);
  r.Field("Piston1B", &RearArron::Piston1B);
  r.Field("Piston2B", &RearArron::Piston2B);
  r.Field("Piston1D", &RearArron::Piston1D);
  r.Field("Piston2D", &RearArron::Piston2D);
  r.Field("Piston1C", &RearArron::Piston1C);
  r.Field("Piston2C", &RearArron::Piston2C);
  r.Field("Det1D", &RearArron::Det1D);
  r.Field("Det2D", &RearArron::Det2D);
  r.Field("Det1C", &RearArron::Det1C);
  r.Field("Det2C", &RearArron::Det2C);
  // Calling a step by name moves the part by one frame's worth without touching the pitch, which
  // only Check sets. A call in a frame where Update also runs that step adds a second one.
  r.Op("RearliftupL", &RearArron::RearliftupL);
  r.Op("RearliftdowenL", &RearArron::RearliftdowenL);
  r.Op("RearliftupR", &RearArron::RearliftupR);
  r.Op("RearliftdowenR", &RearArron::RearliftdowenR);
  r.Op("Arrow0up", &RearArron::Arrow0up);
  r.Op("Arrow0dowen", &RearArron::Arrow0dowen);
  r.Op("Arrow5up", &RearArron::Arrow5up);
  r.Op("Arrow5dowen", &RearArron::Arrow5dowen);
  r.Op("Arrow1up", &RearArron::Arrow1up);
  r.Op("Arrow1dowen", &RearArron::Arrow1dowen);
  r.Op("Arrow2up", &RearArron::Arrow2up);
  r.Op("Arrow2dowen", &RearArron::Arrow2dowen);
  r.Op("Arrow3up", &RearArron::Arrow3up);
  r.Op("Arrow3dowen", &RearArron::Arrow3dowen);
  r.Op("Arrow4up", &RearArron::Arrow4up);
  r.Op("Arrow4dowen", &RearArron::Arrow4dowen);
}

}  // namespace game
