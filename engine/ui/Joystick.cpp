/*
 * Turns one pointer's drag into two virtual axis values and a knob position. A press stores the
 * pointer's id, and Follow then converts that pointer's positions into an offset, the axis values
 * and the knob's place. Release undoes this on lift, on disable or once input is locked. The axis
 * names copied in OnEnable are the ones written and unregistered until OnDisable.
 */
#include "engine/ui/Joystick.h"

#include "engine/data/Registry.h"
#include "engine/input/VirtualInput.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Selectable.h"

namespace bs {

bool Joystick::CanTakeInput() const {
  return interactable && isActiveAndEnabled() && !destroyRequested() &&
         CanvasGroupsAllowInput(gameObject());
}

void Joystick::OnEnable() {
  // The name is copied so that editing the name field while enabled cannot make later writes or
  // the unregistering hit a different axis.
  if (axesToUse != JoystickAxes::OnlyVertical && !horizontalAxisName.empty()) {
    registeredH_ = horizontalAxisName;
    VirtualInput::RegisterAxis(registeredH_);
  }
  if (axesToUse != JoystickAxes::OnlyHorizontal && !verticalAxisName.empty()) {
    registeredV_ = verticalAxisName;
    VirtualInput::RegisterAxis(registeredV_);
  }
  if (RectTransform* k = knob.Get(); k && !haveRest_) {
    knobRest_ = k->anchoredPosition;
    haveRest_ = true;
  }
}

void Joystick::OnDisable() {
  // Must run first: it writes zero through the registered names, which are cleared below.
  Release();
  if (!registeredH_.empty()) VirtualInput::UnregisterAxis(registeredH_);
  if (!registeredV_.empty()) VirtualInput::UnregisterAxis(registeredV_);
  registeredH_.clear();
  registeredV_.clear();
}

void Joystick::Update() {
  // The controls may be faded out and locked while a child holds the stick.
  if (isHeld() && !CanTakeInput()) Release();
}

void Joystick::OnPointerDown(PointerEventData& e) {
  if (isHeld() || !CanTakeInput()) return;
  pointer_ = e.pointerId;
  Follow(e.position);
}

void Joystick::OnDrag(PointerEventData& e) {
  if (e.pointerId != pointer_) return;
  if (!CanTakeInput()) {
    Release();
    return;
  }
  Follow(e.position);
}

void Joystick::OnPointerUp(PointerEventData& e) {
  if (e.pointerId == pointer_) Release();
}

void Joystick::Follow(Vector2 screenPoint) {
  RectTransform* rt = GetComponent<RectTransform>();
  if (!rt || movementRange <= 0) return;
  Rect r = rt->rect();
  Vector2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  // ScreenToLocal measures from the pivot, so subtracting the centre keeps the deflection right
  // for an off-centre pivot.
  Vector2 d = rt->ScreenToLocal(screenPoint) - centre;
  if (axesToUse == JoystickAxes::OnlyHorizontal) d.y = 0;
  if (axesToUse == JoystickAxes::OnlyVertical) d.x = 0;
  // Limits the length, not each axis: with a range of 100, (100, 100) becomes about (70.7, 70.7)
  // and both axes read about 0.707.
  if (d.magnitude() > movementRange) d = d.normalized() * movementRange;
  Vector2 v = d / movementRange;
  // Clears the axes but not d, so the knob still moves: range 100, dead zone 0.2 and d = (10, 0)
  // give axis 0 and a knob 10 units out.
  if (v.magnitude() < deadZone) v = {};
  value_ = v;
  if (!registeredH_.empty()) VirtualInput::SetAxis(registeredH_, v.x);
  if (!registeredV_.empty()) VirtualInput::SetAxis(registeredV_, v.y);
  if (RectTransform* k = knob.Get()) {
    // A knob assigned after OnEnable gets its rest position here, before the first move changes
    // it.
    if (!haveRest_) {
      knobRest_ = k->anchoredPosition;
      haveRest_ = true;
    }
    k->anchoredPosition = knobRest_ + d;
  }
}

void Joystick::Release() {
  if (!isHeld()) return;
  pointer_ = kNoPointer;
  value_ = {};
  if (!registeredH_.empty()) VirtualInput::SetAxis(registeredH_, 0.0f);
  if (!registeredV_.empty()) VirtualInput::SetAxis(registeredV_, 0.0f);
  if (RectTransform* k = knob.Get(); k && haveRest_) k->anchoredPosition = knobRest_;
}

BS_REGISTER_COMPONENT(Joystick) {
  r.Field("movementRange", &Joystick::movementRange);
  r.Field("axesToUse", &Joystick::axesToUse);
  r.Field("horizontalAxisName", &Joystick::horizontalAxisName);
  r.Field("verticalAxisName", &Joystick::verticalAxisName);
  r.Field("deadZone", &Joystick::deadZone);
  r.Field("knob", &Joystick::knob);
  r.Field("interactable", &Joystick::interactable);
}

BS_REGISTER_ENUM(JoystickAxes, {{"Both", JoystickAxes::Both},
                                {"OnlyHorizontal", JoystickAxes::OnlyHorizontal},
                                {"OnlyVertical", JoystickAxes::OnlyVertical}});

}  // namespace bs
