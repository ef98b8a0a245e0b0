// Sits on a pick-up zone (a trigger tagged "PickUpItem") and names what to show once the
// vehicle's load carrier has taken the item. The taking itself is the carrier's job.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace bs {
class GameObject;
}

namespace game {

class PickUpItem : public bs::Behaviour {
  BS_COMPONENT(PickUpItem)

 public:
  int itemId = 0;
  bs::Handle<bs::GameObject> pickUpObject;
};

}  // namespace game
