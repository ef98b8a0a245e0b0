// The scene-file fields every selectable shares, registered by each concrete control.
#pragma once

#include "engine/data/Registry.h"
#include "engine/ui/Selectable.h"

namespace bs {

// T must derive from Selectable. The casts turn each base member pointer into a pointer to a
// member of T, because &Selectable::interactable has the type bool Selectable::* and would not
// match a builder that expects members of T. A field added to Selectable needs a line here to be
// registered.
template <class T>
void RegisterSelectableFields(TypeBuilderFor<T>& r) {
  r.Field("interactable", static_cast<bool T::*>(&Selectable::interactable));
  r.Field("transition", static_cast<SelectableTransition T::*>(&Selectable::transition));
  r.Field("targetGraphic", static_cast<Handle<Graphic> T::*>(&Selectable::targetGraphic));
  r.Field("normalColor", static_cast<Color T::*>(&Selectable::normalColor));
  r.Field("pressedColor", static_cast<Color T::*>(&Selectable::pressedColor));
  r.Field("disabledColor", static_cast<Color T::*>(&Selectable::disabledColor));
  r.Field("colorMultiplier", static_cast<float T::*>(&Selectable::colorMultiplier));
  r.Field("pressedSprite", static_cast<Sprite T::*>(&Selectable::pressedSprite));
  r.Field("disabledSprite", static_cast<Sprite T::*>(&Selectable::disabledSprite));
}

}  // namespace bs
