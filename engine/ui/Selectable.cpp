/*
 * Tracks which pointer holds a control and paints the matching look on its graphic. Pointer events
 * set or clear pressedBy_, and UpdateLook derives the look from that and from IsInteractable.
 * LateUpdate repeats this, so a change to a flag or a canvas group shows without an event.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiKinds.h"

namespace bs {

// Walks from the object up to the root. A disabled group is passed over entirely, so neither its
// interactable nor its ignoreParentGroups flag counts.
bool CanvasGroupsAllowInput(const GameObject* go) {
  for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
    const CanvasGroup* g = nullptr;
    for (auto& c : t->gameObject()->components())
      if (!c->destroyRequested() && (UiKindOf(c.get()) & kGroup)) {
        g = static_cast<const CanvasGroup*>(c.get());
        break;
      }
    if (!g || !g->enabled()) continue;
    if (!g->interactable) return false;
    if (g->ignoreParentGroups) break;
  }
  return true;
}

bool Selectable::IsInteractable() const {
  return interactable && isActiveAndEnabled() && !destroyRequested() &&
         CanvasGroupsAllowInput(gameObject());
}

Graphic* Selectable::graphic() const {
  // A target that is set but no longer resolves falls through to the first graphic on this object.
  if (targetGraphic.id().index != 0)
    if (Graphic* g = targetGraphic.Get()) return g;
  for (auto& c : gameObject()->components())
    if (!c->destroyRequested() && (UiKindOf(c.get()) & kGraphic))
      return static_cast<Graphic*>(c.get());
  return nullptr;
}

void Selectable::OnPointerDown(PointerEventData& e) {
  // The first pointer keeps the press; a second one is ignored until the control is free again.
  if (!IsInteractable() || isPressed()) return;
  pressedBy_ = e.pointerId;
  UpdateLook();
}

void Selectable::OnPointerUp(PointerEventData& e) {
  if (pressedBy_ != e.pointerId) return;
  pressedBy_ = kNoPointer;
  UpdateLook();
}

void Selectable::LateUpdate() {
  UpdateLook();
}

void Selectable::OnDisable() {
  pressedBy_ = kNoPointer;
}

void Selectable::UpdateLook() {
  Graphic* g = graphic();
  if (!g) return;
  bool usable = IsInteractable();
  // Losing usability drops the press, so unlocking the control under a resting finger does not
  // show it pressed again.
  if (!usable) pressedBy_ = kNoPointer;
  switch (transition) {
    case SelectableTransition::None:
      // Written on each pass, so a tint set on this graphic from elsewhere does not last.
      g->tint = Color::white();
      break;
    case SelectableTransition::ColorTint: {
      Color c = !usable ? disabledColor : (isPressed() ? pressedColor : normalColor);
      g->tint = c * colorMultiplier;
      break;
    }
    case SelectableTransition::SpriteSwap: {
      auto* img = dynamic_cast<Image*>(g);
      if (!img) break;
      const Sprite* want = !usable ? &disabledSprite : (isPressed() ? &pressedSprite : nullptr);
      if (want && *want) {
        // The normal sprite is saved only on the first swap. Going from pressed straight to
        // disabled would otherwise save the pressed sprite as the normal one.
        if (!swapped_) normalSprite_ = img->sprite;
        swapped_ = true;
        img->sprite = *want;
      } else if (swapped_) {
        img->sprite = normalSprite_;
        swapped_ = false;
      }
      break;
    }
  }
}

}  // namespace bs
