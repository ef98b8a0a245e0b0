#include "game/tasks/TreeTick.h"

#include "engine/data/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/tasks/TaskSupport.h"

namespace game {

BS_REGISTER_COMPONENT(TreeTick) {}

void TreeTick::OnTriggerEnter(bs::Collider* other) {
  if (!other) return;
  // Only the cutter itself: the collider on the tool's own object, not some part below it.
  bs::Component* cutter = FindAnsweringOn(other->gameObject(), "RearTreePick");
  if (!cutter) return;
  CallOp(cutter, "RearTreePick");
  bs::Destroy(gameObject(), kFellDelay);
}

}  // namespace game
