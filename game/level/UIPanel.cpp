/*
 * Flips the open state on each toggle and passes it to the animator that Start looked up.
 */
#include "game/level/UIPanel.h"

#include "engine/anim/Animator.h"
#include "engine/data/Registry.h"

namespace game {

void UIPanel::Start() {
  open = false;
  anim = GetComponent<bs::Animator>();
}

void UIPanel::TogglePanel() {
  // The state flips even when hasAnimation is off, so isOpen still follows the toggles.
  open = !open;
  if (hasAnimation)
    if (bs::Animator* a = anim.Get()) a->SetBool("Open", open);
}

BS_REGISTER_COMPONENT(UIPanel) {
  r.Field("hasAnimation", &UIPanel::hasAnimation);
  r.Op("TogglePanel", &UIPanel::TogglePanel);
}

}  // namespace game
