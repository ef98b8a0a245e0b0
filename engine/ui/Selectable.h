// Base of the controls a child presses: buttons, sliders, input fields. Shows the normal,
// pressed and disabled looks on its target graphic (tint or sprite swap) and knows whether it
// may take input now (its flag, its enabled state and the canvas groups above).
#pragma once

#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace bs {
class GameObject;
}

namespace bs {

// False when a canvas group above `go` (up to one that ignores its parents) is not
// interactable.
bool CanvasGroupsAllowInput(const GameObject* go);

enum class SelectableTransition { None = 0, ColorTint = 1, SpriteSwap = 2 };

class Selectable : public Behaviour, public PointerHandler {
 public:
  bool interactable = true;
  SelectableTransition transition = SelectableTransition::ColorTint;
  Handle<Graphic> targetGraphic;  // empty: the graphic on the same object
  Color normalColor = Color::white();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1.0f;
  Sprite pressedSprite;   // sprite swap
  Sprite disabledSprite;  // sprite swap

  // Its flag, its enabled state, an active object and no canvas group above that forbids it.
  bool IsInteractable() const;
  bool isPressed() const { return pressedBy_ != kNoPointer; }

  unsigned PointerEvents() const override { return kDown | kUp; }
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void LateUpdate() override;
  void OnDisable() override;

 protected:
  static constexpr int kNoPointer = -1000;
  // Applies the look for the current state to the target graphic.
  void UpdateLook();
  Graphic* graphic() const;
  int pressedBy_ = kNoPointer;

 private:
  Sprite normalSprite_;
  bool swapped_ = false;
};

}  // namespace bs
