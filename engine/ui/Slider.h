// A draggable value between a minimum and a maximum, with a fill bar and a handle.
//
// `value` may be written directly (`slider->value = 0`): the next UI pass clamps it, moves the
// fill and the handle and reports the change on `onValueChanged`. SetValue reports at once.
#pragma once

#include "engine/scene/EventList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace bs {

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

class Slider : public Selectable {
  BS_COMPONENT(Slider)

 public:
  Handle<RectTransform> fillRect;    // its anchors follow the value
  Handle<RectTransform> handleRect;  // placed at the value; its parent is the sliding area
  SliderDirection direction = SliderDirection::LeftToRight;
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  float value = 0.0f;
  EventList onValueChanged;  // invoked with the new value (float)

  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  unsigned PointerEvents() const override { return kDown | kUp | kDrag; }
  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;

  // Clamps a direct write, reports it and places the fill and handle (run by the UI pass).
  void Refresh();
  void Awake() override;

 private:
  float Clean(float v) const;
  void SetFromPointer(const PointerEventData& e);
  void Place();
  float reported_ = 0.0f;
};

}  // namespace bs
