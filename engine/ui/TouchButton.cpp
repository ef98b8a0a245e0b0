/*
 * Turns one finger's hold into a virtual button, a virtual axis value and event lists.
 * OnPointerDown records the pointer, Tick runs whileHeld, and a lifted finger, OnDisable or lost
 * input all end the hold through Release. pointer_ alone says whether a hold is on.
 */
#include "engine/ui/TouchButton.h"

#include "engine/data/Registry.h"
#include "engine/input/VirtualInput.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Selectable.h"

namespace bs {

bool TouchButton::CanTakeInput() const {
  return interactable && isActiveAndEnabled() && !destroyRequested() &&
         CanvasGroupsAllowInput(gameObject());
}

void TouchButton::OnEnable() {
  if (!buttonName.empty()) {
    // The name is kept as registered, so a later change of buttonName still releases and
    // unregisters the right one.
    registeredButton_ = buttonName;
    VirtualInput::RegisterButton(registeredButton_);
  }
  if (!axisName.empty()) {
    registeredAxis_ = axisName;
    VirtualInput::RegisterAxis(registeredAxis_);
  }
}

void TouchButton::OnDisable() {
  // Comes first because it needs the registered names, which are cleared below.
  Release();
  if (!registeredButton_.empty()) VirtualInput::UnregisterButton(registeredButton_);
  if (!registeredAxis_.empty()) VirtualInput::UnregisterAxis(registeredAxis_);
  registeredButton_.clear();
  registeredAxis_.clear();
}

void TouchButton::OnPointerDown(PointerEventData& e) {
  // A second finger is ignored while the first one holds.
  if (isHeld() || !CanTakeInput()) return;
  pointer_ = e.pointerId;
  if (!registeredButton_.empty()) VirtualInput::SetButtonDown(registeredButton_);
  if (!registeredAxis_.empty()) VirtualInput::SetAxis(registeredAxis_, axisValue);
  onPressed.Invoke();
  onPressChanged.Invoke(OpArg::Bool(true));
}

void TouchButton::OnPointerUp(PointerEventData& e) {
  if (e.pointerId == pointer_) Release();
}

void TouchButton::Release() {
  if (!isHeld()) return;
  // Cleared before the events run, so a handler that leads back here finds nothing to release.
  pointer_ = kNoPointer;
  if (!registeredButton_.empty()) VirtualInput::SetButtonUp(registeredButton_);
  if (!registeredAxis_.empty()) VirtualInput::SetAxis(registeredAxis_, 0.0f);
  onReleased.Invoke();
  onPressChanged.Invoke(OpArg::Bool(false));
}

void TouchButton::Tick() {
  if (!isHeld()) return;
  if (!CanTakeInput()) {
    Release();
    return;
  }
  whileHeld.Invoke();
}

BS_REGISTER_COMPONENT(TouchButton) {
  r.Field("buttonName", &TouchButton::buttonName);
  r.Field("axisName", &TouchButton::axisName);
  r.Field("axisValue", &TouchButton::axisValue);
  r.Field("interactable", &TouchButton::interactable);
  r.Field("onPressed", &TouchButton::onPressed);
  r.Field("onReleased", &TouchButton::onReleased);
  r.Field("onPressChanged", &TouchButton::onPressChanged);
  r.Field("whileHeld", &TouchButton::whileHeld);
}

}  // namespace bs
