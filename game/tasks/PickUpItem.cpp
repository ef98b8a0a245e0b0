/*
 * Registers the item's two fields by name; the type has no behaviour of its own.
 */
#include "game/tasks/PickUpItem.h"

#include "engine/data/Registry.h"
#include "engine/scene/GameObject.h"

namespace game {

BS_REGISTER_COMPONENT(PickUpItem) {
  r.Field("itemId", &PickUpItem::itemId);
  r.Field("pickUpObject", &PickUpItem::pickUpObject);
}

}  // namespace game
