// The car controller's own third-person camera: it trails the car it is told to follow at
// `distance` behind and `height` above, turning with the car's heading.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

namespace bs {

class CarController;

class CarCamera : public Behaviour {
  BS_COMPONENT(CarCamera)

 public:
  Handle<CarController> car;
  float distance = 6.0f;
  float height = 2.0f;
  // Height above the car's origin that the camera looks at.
  float lookHeight = 1.0f;
  // Catch-up rates per second; 0 snaps.
  float rotationDamping = 4.0f;
  float heightDamping = 3.0f;

  void SetCar(CarController* c);
  void SetDistance(float d) { distance = d; }
  void SetHeight(float h) { height = h; }

  void LateUpdate() override;

 private:
  bool placed_ = false;
};

}  // namespace bs
