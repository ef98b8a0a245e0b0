// On-screen joystick: a finger pressed inside its rectangle and dragged drives two named
// virtual axes (for example "Horizontal1" and "Vertical1") in -1..1; the knob follows the
// finger within `movementRange` and everything returns to 0 when the finger lifts.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace bs {

enum class JoystickAxes { Both = 0, OnlyHorizontal = 1, OnlyVertical = 2 };

class Joystick : public Behaviour, public PointerHandler {
  BS_COMPONENT(Joystick)

 public:
  float movementRange = 100.0f;  // canvas units from the centre to full deflection
  JoystickAxes axesToUse = JoystickAxes::Both;
  std::string horizontalAxisName = "Horizontal";
  std::string verticalAxisName = "Vertical";
  float deadZone = 0.0f;       // deflections below this (0..1) read 0
  Handle<RectTransform> knob;  // moved with the finger; its rest position is kept
  bool interactable = true;

  // The axes' values now (x horizontal, y vertical).
  Vector2 value() const { return value_; }
  bool isHeld() const { return pointer_ != kNoPointer; }

  unsigned PointerEvents() const override { return kDown | kUp | kDrag; }
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  static constexpr int kNoPointer = -1000;
  void Follow(Vector2 screenPoint);
  void Release();
  bool CanTakeInput() const;
  int pointer_ = kNoPointer;
  Vector2 value_;
  Vector2 knobRest_;
  bool haveRest_ = false;
  std::string registeredH_, registeredV_;
};

}  // namespace bs
