// Points the chase camera on the same object at another vehicle.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace bs {
class GameObject;
}

namespace game {

class VehicleCamera;

class MainCamera : public bs::Behaviour {
  BS_COMPONENT(MainCamera)

 public:
  bs::Handle<VehicleCamera> vehicleCameraScript;

  void ChangeCamera(bs::GameObject* playerObj, float currentDistance, float currentHeight,
                    float cameraAngle);

  void Awake() override;
  void Start() override;
};

}  // namespace game
