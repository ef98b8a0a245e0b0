// The road machine's roller: every patch of the level it rolls over and off again is finished
// (new tarmac, a carpet laid, a paint mark gone; mud only once the site has been watered). When
// the last patch is done, the machine's guide arrow comes on and the parking pad appears.
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

namespace bs {
class GameObject;
class Material;
}  // namespace bs

namespace game {

class CollideWithRoadPatch : public bs::Behaviour {
  BS_COMPONENT(CollideWithRoadPatch)

 public:
  bs::Handle<bs::GameObject> patchParent;
  std::shared_ptr<bs::Material> newRoadMaterial;
  bs::Handle<bs::GameObject> lastParkingPoint;
  bs::Handle<bs::GameObject> lastParkingPointLevel3;
  int patchCounter = 0;
  int numberOfPatch = 0;

  // The pad's size once it appears.
  static constexpr bs::Vector3 kPadScale{9.661434f, 0.02576707f, 9.79304f};

  void Start() override;
  void OnTriggerExit(bs::Collider* other) override;
  void ChangeRoadMaterial(bs::Collider* patch);
};

}  // namespace game
