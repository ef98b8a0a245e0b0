// A vehicle's front arm (arm, linkage and blade plate). The plate tilts on its keys between
// its limits; the hydraulic pistons turn to face each other after every frame.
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

class FrontArrow : public bs::Behaviour {
  BS_COMPONENT(FrontArrow)

 public:
  // Keys and pointer motion reach Input only while the input system gathers events.
  void Awake() override;
  static constexpr float kWorkingPitch = 1.14f;

  bs::KeyCode KeyFOR1 = bs::KeyCode::None, KeyAB1 = bs::KeyCode::None, KeyBAK1 = bs::KeyCode::None;
  bs::KeyCode KeyFOR2 = bs::KeyCode::None, KeyAB2 = bs::KeyCode::None, KeyBAK2 = bs::KeyCode::None;
  bs::Handle<bs::Transform> Det, arm, plate;
  float DetSpeed = 0, armSpeed = 0, plateSpeed = 0;
  float minArmAngle = 0, maxArmAngle = 0;
  float minPlateAngle = 0, maxPlateAngle = 0;
  bs::Handle<bs::Transform> Pis1T, Pis2T, Pis1J, Pis2J, Pis1K, Pis2K, Pis1H, Pis2H, Pis1C, Pis2C;

  float plateAngle() const { return plateRot.x; }

  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  bs::Vector3 armRot, plateRot, DetRot;
  float minDetAngle = 0, maxDetAngle = 0;
  bs::AudioSource* audioF = nullptr;
};

}  // namespace game
