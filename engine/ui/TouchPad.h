// On-screen swipe area: a finger dragged over it drives two virtual axes with its motion
// (by default "Mouse X" and "Mouse Y", the camera's look axes), in the same units as mouse
// motion: 0.1 per pixel per frame times `sensitivity`.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"

namespace bs {

class TouchPad : public Behaviour, public PointerHandler {
  BS_COMPONENT(TouchPad)

 public:
  std::string horizontalAxisName = "Mouse X";
  std::string verticalAxisName = "Mouse Y";
  float sensitivity = 1.0f;
  bool interactable = true;

  unsigned PointerEvents() const override { return kDown | kUp | kDrag; }
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;

  void OnEnable() override;
  void OnDisable() override;
  // Zeroes the axes in frames without motion (run by the UI pass before routing).
  void BeginRouting();

 private:
  static constexpr int kNoPointer = -1000;
  int pointer_ = kNoPointer;
  std::string registeredH_, registeredV_;
};

}  // namespace bs
