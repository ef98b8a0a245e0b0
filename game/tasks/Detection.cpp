/*
 * Hides its own object at the first touch by the vehicle; the flag is armed in Start, so earlier
 * touches are ignored.
 */
#include "game/tasks/Detection.h"

#include "engine/data/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace game {

BS_REGISTER_COMPONENT(Detection) {}

void Detection::Start() {
  once_ = true;
}

void Detection::OnTriggerEnter(bs::Collider* other) {
  if (!other || !once_ || !other->CompareTag("Player")) return;
  once_ = false;
  gameObject()->SetActive(false);
}

}  // namespace game
