/*
 * Runs onClick for pointer clicks and for Press, in both cases only while the button is
 * interactable. The registrations expose its fields, the Press operation and the transition names,
 * after the fields shared by selectables.
 */
#include "engine/ui/Button.h"

#include "engine/data/Registry.h"
#include "engine/ui/SelectableFields.h"

namespace bs {

void Button::Press() {
  if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) onClick.Invoke();
}

BS_REGISTER_COMPONENT(Button) {
  RegisterSelectableFields(r);
  r.Field("onClick", &Button::onClick);
  r.Field("padButton", &Button::padButton);
  r.Op("Press", &Button::Press);
}

BS_REGISTER_ENUM(SelectableTransition, {{"None", SelectableTransition::None},
                                        {"ColorTint", SelectableTransition::ColorTint},
                                        {"SpriteSwap", SelectableTransition::SpriteSwap}});

}  // namespace bs
