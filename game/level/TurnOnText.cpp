/*
 * Copies the button's enabled state to the text on the first child each time this component is
 * enabled.
 */
#include "game/level/TurnOnText.h"

#include "engine/data/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

void TurnOnText::OnEnable() {
  bs::Transform* t = transform();
  if (!t || t->childCount() == 0) return;
  auto* label = t->GetChild(0)->gameObject()->GetComponent<bs::Text>();
  auto* button = GetComponent<bs::Button>();
  if (!label) return;
  // With no button on this object, the label is switched off.
  label->SetEnabled(button && button->enabled());
}

BS_REGISTER_COMPONENT(TurnOnText) {}

}  // namespace game
