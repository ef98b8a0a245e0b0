// On-screen hold button: while a finger holds it, a named virtual button ("Forward", "Jump")
// reads held and an optional virtual axis takes `axisValue`. Press and release also run event
// lists: `onPressChanged` receives true on press and false on release (bind it to operations
// taking a bool, like a crane's extend control), `whileHeld` runs every frame of the hold (for
// operations that move one step per call, like a throttle).
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/ui/EventSystem.h"

namespace bs {

class TouchButton : public Behaviour, public PointerHandler {
  BS_COMPONENT(TouchButton)

 public:
  std::string buttonName;  // empty: no virtual button
  std::string axisName;    // empty: no virtual axis
  float axisValue = 1.0f;
  bool interactable = true;
  EventList onPressed;
  EventList onReleased;
  EventList onPressChanged;  // with true on press, false on release
  EventList whileHeld;       // every frame while held, in the input phase

  bool isHeld() const { return pointer_ != kNoPointer; }

  unsigned PointerEvents() const override { return kDown | kUp; }
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;

  void OnEnable() override;
  void OnDisable() override;
  // Runs `whileHeld` and lets go when the control stops taking input (run by the UI pass).
  void Tick();

 private:
  static constexpr int kNoPointer = -1000;
  void Release();
  bool CanTakeInput() const;
  int pointer_ = kNoPointer;
  std::string registeredButton_, registeredAxis_;
};

}  // namespace bs
