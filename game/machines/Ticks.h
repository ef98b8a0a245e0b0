// The tree grab at the end of the excavator arm. Its jaw turns on a keyboard pair; a tree it
// touches (or the "Jump" button) starts a cut: the panel goes, the arm plays "Cutter", and at
// the end the grabbed tree goes and a felled trunk is laid down where the grab is.
#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "game/machines/RearArron.h"
#include "game/machines/RearMachine.h"
#include "game/machines/StaticEvent.h"

namespace bs {
class GameObject;
class Transform;
}  // namespace bs

namespace game {

class Ticks : public RearMachine {
  BS_COMPONENT(Ticks)

 public:
  using RotAxis = ArmAxis;

  bs::Handle<bs::Transform> Piston1A, Piston2A;
  bs::KeyCode KeyFOR = bs::KeyCode::None, KeyAB = bs::KeyCode::None, KeyBAK = bs::KeyCode::None;
  float speed = 0;
  float minValue = 0, maxValue = 0;
  bs::Handle<bs::Transform> target_Ticks;
  RotAxis myRotAxis = RotAxis::XAxis;
  bs::Handle<RearArron> soundR;
  // Through the second half of a cut.
  bool picked = false;
  bs::Handle<bs::GameObject> tree;
  bs::Handle<bs::GameObject> treeTemplate;

  static inline StaticEvent OnTreePick;

  void Tick() override;
  void Activate() override;
  void DeActivate() override;
  void RearTreePick();
  void Ticksup();
  void Ticksdowen();

  const bs::Vector3& storedAngles() const { return myRotation; }

  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  bs::Routine CutRoutine();

  bs::Vector3 myRotation;
  int running_ = 0;
};

}  // namespace game
