// A tap target: runs its click list when pressed and released over it while interactable.
#pragma once

#include "engine/scene/EventList.h"
#include "engine/ui/Selectable.h"

namespace bs {

class Button : public Selectable {
  BS_COMPONENT(Button)

 public:
  EventList onClick;

  // Clicks from code (bots, keyboard shortcuts); does nothing when not interactable.
  void Press();

  unsigned PointerEvents() const override { return kDown | kUp | kClick; }
  void OnPointerClick(PointerEventData& e) override;
};

}  // namespace bs
