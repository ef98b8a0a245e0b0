/*
 * Places the hook by transforming a local point, so the rope's position, rotation and scale all
 * count.
 */
#include "game/machines/CraneHook.h"

#include "engine/data/Registry.h"
#include "engine/scene/Transform.h"

namespace game {

BS_REGISTER_COMPONENT(CraneHook) {
  r.Field("rope", &CraneHook::rope);
}

void CraneHook::Follow() {
  if (bs::Transform* r = rope.Get()) transform()->SetPosition(r->TransformPoint({0, 1, 0}));
}

}  // namespace game
