// The loader's lift: two arms that slide between two stored positions under the front slider
// (through the input handler's lift flags) or their keyboard pairs.
#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/machines/FrontObjects.h"

namespace bs {
class Transform;
}

namespace game {

class RearArron;

class FrontLift : public FrontObjects {
  BS_COMPONENT(FrontLift)

 public:
  using Key = bs::KeyCode;

  bs::Handle<bs::Transform> targetA_L;
  bs::Handle<bs::Transform> targetB_R;
  float speed = 0;
  Key KeyFOR_L = Key::None, KeyAB_L = Key::None, KeyBAK_L = Key::None;
  bs::Vector3 forwardPos_L, rearPos_L;
  Key KeyFOR_R = Key::None, KeyAB_R = Key::None, KeyBAK_R = Key::None;
  bs::Vector3 forwardPos_R, rearPos_R;
  bs::Handle<RearArron> soundG;

  void Activate() override;
  void DeActivate() override;
  void FrontliftupL();
  void FrontliftupR();
  void FrontliftdowenL();
  void FrontliftdowenR();

  void Update() override;
};

}  // namespace game
