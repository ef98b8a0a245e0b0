/*
 * Exposes the opacity and input flags to the registry by field name; nothing here applies them to
 * the subtree.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/data/Registry.h"

namespace bs {

BS_REGISTER_COMPONENT(CanvasGroup) {
  r.Field("alpha", &CanvasGroup::alpha);
  r.Field("interactable", &CanvasGroup::interactable);
  r.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
  r.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

}  // namespace bs
