// A tap target: runs its click list when pressed and released over it while interactable.
#pragma once

#include "engine/input/Input.h"
#include "engine/scene/EventList.h"
#include "engine/ui/Selectable.h"

namespace bs {

class Button : public Selectable {
  BS_COMPONENT(Button)

 public:
  EventList onClick;
  // A gamepad button that presses it while a tap on it would reach it (a job's own button,
  // such as Pour, on X); None leaves it to the pad's focus and A.
  KeyCode padButton = KeyCode::None;

  // Clicks from code (bots, keyboard shortcuts); does nothing when not interactable.
  void Press();

  unsigned PointerEvents() const override { return kDown | kUp | kClick; }
  void OnPointerClick(PointerEventData& e) override;
};

}  // namespace bs
