// The watering area of a mud-road site: while the vehicle stands in it the sprinkler runs, and
// from then on the roller can finish mud patches.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace bs {
class Button;
class GameObject;
}  // namespace bs

namespace game {

class ContructionArea : public bs::Behaviour {
  BS_COMPONENT(ContructionArea)

 public:
  bs::Handle<bs::GameObject> waterSplitter;
  bs::Handle<bs::Button> waterSprlinkerBtn;

  bool sprinkling() const { return waterSplitterState_; }

  void Start() override;
  void OnTriggerStay(bs::Collider* other) override;
  void OnTriggerExit(bs::Collider* other) override;

 private:
  bool waterSplitterState_ = false;
};

}  // namespace game
