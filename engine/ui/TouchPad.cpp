/*
 * Feeds one finger's motion into two virtual axes. BeginRouting zeroes both before pointers are
 * routed and OnDrag then writes the frame's motion, so a resting finger reads 0. The first finger
 * down owns the pad until it lifts or input is lost.
 */
#include "engine/ui/TouchPad.h"

#include "engine/data/Registry.h"
#include "engine/input/VirtualInput.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Selectable.h"

namespace bs {

namespace {
constexpr float kAxisPerPixel = 0.1f;  // the same scale as mouse motion
}

void TouchPad::OnEnable() {
  // Copies of the names, so that OnDisable unregisters what was registered even if the fields
  // change meanwhile.
  registeredH_ = horizontalAxisName;
  registeredV_ = verticalAxisName;
  if (!registeredH_.empty()) VirtualInput::RegisterAxis(registeredH_);
  if (!registeredV_.empty()) VirtualInput::RegisterAxis(registeredV_);
}

void TouchPad::OnDisable() {
  pointer_ = kNoPointer;
  if (!registeredH_.empty()) {
    VirtualInput::SetAxis(registeredH_, 0.0f);
    VirtualInput::UnregisterAxis(registeredH_);
  }
  if (!registeredV_.empty()) {
    VirtualInput::SetAxis(registeredV_, 0.0f);
    VirtualInput::UnregisterAxis(registeredV_);
  }
  registeredH_.clear();
  registeredV_.clear();
}

void TouchPad::BeginRouting() {
  if (!registeredH_.empty()) VirtualInput::SetAxis(registeredH_, 0.0f);
  if (!registeredV_.empty()) VirtualInput::SetAxis(registeredV_, 0.0f);
}

void TouchPad::OnPointerDown(PointerEventData& e) {
  if (pointer_ != kNoPointer || !interactable || !CanvasGroupsAllowInput(gameObject())) return;
  pointer_ = e.pointerId;
}

void TouchPad::OnPointerUp(PointerEventData& e) {
  if (e.pointerId == pointer_) pointer_ = kNoPointer;
}

void TouchPad::OnDrag(PointerEventData& e) {
  if (e.pointerId != pointer_) return;
  // Losing input in mid-drag drops the finger; it has to press again to steer.
  if (!interactable || !CanvasGroupsAllowInput(gameObject())) {
    pointer_ = kNoPointer;
    return;
  }
  // The value is not limited to 1: a move of 12 pixels at sensitivity 1 gives 12 * 0.1 = 1.2.
  if (!registeredH_.empty())
    VirtualInput::SetAxis(registeredH_, e.delta.x * kAxisPerPixel * sensitivity);
  if (!registeredV_.empty())
    VirtualInput::SetAxis(registeredV_, e.delta.y * kAxisPerPixel * sensitivity);
}

BS_REGISTER_COMPONENT(TouchPad) {
  r.Field("horizontalAxisName", &TouchPad::horizontalAxisName);
  r.Field("verticalAxisName", &TouchPad::verticalAxisName);
  r.Field("sensitivity", &TouchPad::sensitivity);
  r.Field("interactable", &TouchPad::interactable);
}

}  // namespace bs
