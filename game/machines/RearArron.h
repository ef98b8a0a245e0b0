// The excavator arm: two rear lifts (legs) and two arm segments slide between two stored
// positions each, four joints turn about one axis each between two limits. Every part has its
// keyboard pair (an enabling key held with a direction key); the legs follow the front slider
// and the two middle joints follow the rear joystick. After every frame each hydraulic piston
// pair turns to face itself, so the pistons stay on their joints.
#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

namespace bs {
class AudioSource;
class Transform;
}  // namespace bs

namespace game {

class CarControllerEX;

// Which stored Euler angle a joint turns.
enum class ArmAxis : int32_t { XAxis = 0, YAxis = 1, ZAxis = 2 };

class RearArron : public bs::Behaviour {
  BS_COMPONENT(RearArron)

 public:
  using RotAxis_Arrow1 = ArmAxis;
  using RotAxis_Arrow2 = ArmAxis;
  using RotAxis_Arrow3 = ArmAxis;
  using RotAxis_Arrow4 = ArmAxis;
  using Key = bs::KeyCode;

  bs::Handle<bs::Transform> targetA_L;
  bs::Handle<bs::Transform> targetB_R;
  float speed = 0;
  Key KeyFOR_L = Key::None, KeyAB_L = Key::None, KeyBAK_L = Key::None;
  bs::Vector3 forwardPos_L, rearPos_L;
  Key KeyFOR_R = Key::None, KeyAB_R = Key::None, KeyBAK_R = Key::None;
  bs::Vector3 forwardPos_R, rearPos_R;

  bs::Handle<bs::Transform> arrow0;
  Key KeyFOR_Arrow = Key::None, KeyAB_Arrow = Key::None, KeyBAK_Arrow = Key::None;
  bs::Vector3 forwardPos_Arrow, rearPos_Arrow;
  float speedRear_Arron = 0;

  bs::Handle<bs::Transform> Arrow1;
  Key KeyFOR_Arrow1 = Key::None, KeyAB_Arrow1 = Key::None, KeyBAK_Arrow1 = Key::None;
  float speedRear_Arrow1 = 0;
  float minValue_Arrow1 = 0, maxValue_Arrow1 = 0;
  ArmAxis myRotAxis_Arrow1 = ArmAxis::XAxis;

  bs::Handle<bs::Transform> Arrow2;
  Key KeyFOR_Arrow2 = Key::None, KeyAB_Arrow2 = Key::None, KeyBAK_Arrow2 = Key::None;
  float speedRear_Arrow2 = 0;
  float minValue_Arrow2 = 0, maxValue_Arrow2 = 0;
  ArmAxis myRotAxis_Arrow2 = ArmAxis::XAxis;

  bs::Handle<bs::Transform> Arrow3;
  Key KeyFOR_Arrow3 = Key::None, KeyAB_Arrow3 = Key::None, KeyBAK_Arrow3 = Key::None;
  float speedRear_Arrow3 = 0;
  float minValue_Arrow3 = 0, maxValue_Arrow3 = 0;
  ArmAxis myRotAxis_Arrow3 = ArmAxis::XAxis;

  bs::Handle<bs::Transform> Arrow4;
  Key KeyFOR_Arrow4 = Key::None, KeyAB_Arrow4 = Key::None, KeyBAK_Arrow4 = Key::None;
  float speedRear_Arrow4 = 0;
  float minValue_Arrow4 = 0, maxValue_Arrow4 = 0;
  ArmAxis myRotAxis_Arrow4 = ArmAxis::XAxis;

  bs::Handle<bs::Transform> arrow5;
  Key KeyFOR_Arrow5 = Key::None, KeyAB_Arrow5 = Key::None, KeyBAK_Arrow5 = Key::None;
  bs::Vector3 forwardPos_Arrow5, rearPos_Arrow5;
  float speedRear_Arron5 = 0;

  // Piston pairs (cylinder and rod) and linkage pairs; any may be left out.
  bs::Handle<bs::Transform> Piston1F, Piston2F, Piston1G, Piston2G, Piston1B, Piston2B;
  bs::Handle<bs::Transform> Piston1D, Piston2D, Piston1C, Piston2C;
  bs::Handle<bs::Transform> Det1D, Det2D, Det1C, Det2C;

  // The hydraulic sound; the loader's bucket and lift raise its pitch too.
  bs::Handle<bs::AudioSource> audioF;
  bs::Handle<CarControllerEX> controller;

  // One frame's step of one part: the `up` steps go toward the forward position or a larger
  // angle, the `dowen` steps toward the rear position or a smaller angle.
  void RearliftupL();
  void RearliftdowenL();
  void RearliftupR();
  void RearliftdowenR();
  void Arrow0up();
  void Arrow0dowen();
  void Arrow5up();
  void Arrow5dowen();
  void Arrow1up();
  void Arrow1dowen();
  void Arrow2up();
  void Arrow2dowen();
  void Arrow3up();
  void Arrow3dowen();
  void Arrow4up();
  void Arrow4dowen();

  // The stored angles that decide a joint's pose (1..4).
  bs::Vector3 storedAngles(int joint) const;

  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  // The frame's check of one direction of one part.
  void Check(bool run, Key releaseKey, void (RearArron::*step)());
  bs::Vector3 myRotation_Arrow1;
  bs::Vector3 myRotation_Arrow2;
  bs::Vector3 myRotation_Arrow3;
  bs::Vector3 myRotation_Arrow4;
};

// Slides `part` one step of at most rate × frame time toward `target`, stopping on it.
void SlideToward(bs::Transform* part, const bs::Vector3& target, float rate);
// One rotation step of a joint: `delta` added to the stored angle the axis names, clamped to
// [lo, hi], and the joint posed from all three stored angles. An axis the scene set wrongly
// turns nothing, but the joint still takes its stored pose.
void TurnJoint(bs::Transform* joint, bs::Vector3& angles, ArmAxis axis, float delta, float lo,
               float hi);
// Turns `first` to look at `second` and then `second` at `first`, each keeping its own up.
void FacePair(bs::Transform* first, bs::Transform* second);

}  // namespace game
