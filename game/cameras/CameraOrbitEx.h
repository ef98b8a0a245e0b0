// A free camera that orbits a car: drag to turn round it, scroll to come closer or back off,
// hold right shift to freeze the orbit.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace bs {
class Transform;
}

namespace game {

class CameraOrbitEx : public bs::Behaviour {
  BS_COMPONENT(CameraOrbitEx)

 public:
  bs::Handle<bs::Transform> target_Car;
  float distance = 6.0f;
  float xSpeed = 250.0f;
  float ySpeed = 120.0f;
  float yMinLi = -30.0f;
  float yMaxLi = 85.0f;

  // Wraps into [-360, 360] once, then clamps.
  static float ClampAngle(float angle, float min, float max);

  float yaw() const { return x; }
  float pitch() const { return y; }

  void Awake() override;
  void LateUpdate() override;

 private:
  float x = 0.0f;
  float y = 0.0f;
};

}  // namespace game
