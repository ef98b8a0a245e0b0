#include "game/tasks/TreeTick.h"

#include "engine/data/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/machines/Ticks.h"

namespace game {

BS_REGISTER_COMPONENT(TreeTick) {}

void TreeTick::OnTriggerEnter(bs::Collider* other) {
  if (!other) return;
  // Only the cutter itself: the collider on the tool's own object, not some part below it.
  Ticks* cutter = other->gameObject()->GetComponent<Ticks>();
  if (!cutter) return;
  cutter->RearTreePick();
  bs::Destroy(gameObject(), kFellDelay);
}

}  // namespace game
