// The chain of guide arrows on a road machine: each parking-point contact moves the shown arrow
// one step along the chain.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace bs {
class Collider;
class GameObject;
}  // namespace bs

namespace game {

class Player : public bs::Behaviour {
  BS_COMPONENT(Player)

 public:
  float distance = 0, height = 0, cameraAngle = 0;
  std::vector<bs::Handle<bs::GameObject>> arrowPointing;
  bs::Handle<bs::GameObject> arrow;
  std::vector<bs::Handle<bs::GameObject>> arrowPointingLevelSix;
  std::vector<bs::Handle<bs::GameObject>> arrowPointingLevel3_2;
  int arrowIndex = 0;

  void Awake() override;
  void Start() override;
  void OnTriggerEnter(bs::Collider* other) override;
  // Sent by name when the last road patch is done.
  void EnableArrow();
};

}  // namespace game
