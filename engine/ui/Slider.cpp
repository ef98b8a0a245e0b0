/*
 * Keeps a slider's value, its fill and handle anchors and its change event in step. Pointer input
 * becomes a fraction in SetFromPointer, then a value in SetNormalizedValue, and SetValue cleans,
 * places and reports it. Direct writes to value are picked up by Refresh, which compares it with
 * reported_, the last value accepted. Code that changes the value must keep both in step, or an
 * event is lost or repeated.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/data/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/SelectableFields.h"

namespace bs {

namespace {
bool Horizontal(SliderDirection d) {
  return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft;
}
bool Reversed(SliderDirection d) {
  return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}
}  // namespace

float Slider::Clean(float v) const {
  // Sorting the limits lets minValue be larger than maxValue, which makes the slider run
  // backwards.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  // NaN would pass through a comparison-based clamp and never equal reported_, so it becomes the
  // lower limit.
  if (std::isnan(v)) v = lo;
  v = Mathf::Clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  return v;
}

float Slider::normalizedValue() const {
  if (Mathf::Approximately(minValue, maxValue)) return 0.0f;
  return Mathf::InverseLerp(minValue, maxValue, value);
}

void Slider::SetNormalizedValue(float t) {
  SetValue(minValue + (maxValue - minValue) * Mathf::Clamp01(t));
}

void Slider::SetValue(float v) {
  v = Clean(v);
  // Compares with reported_, not value: after a direct write of 0.7 over a reported 0.2,
  // SetValue(0.7) still invokes the event.
  bool changed = v != reported_;
  value = reported_ = v;
  // Value and anchors are updated before the event, so listeners see the new state.
  Place();
  if (changed) onValueChanged.Invoke(OpArg::Float(v));
}

void Slider::SetValueWithoutNotify(float v) {
  value = reported_ = Clean(v);
  Place();
}

void Slider::Awake() {
  // The starting value becomes the baseline without an event.
  value = reported_ = Clean(value);
  Place();
}

void Slider::Refresh() {
  if (value != reported_) {
    float v = Clean(value);
    value = v;
    // A write that cleans back to the reported value stays silent: in 0..1 with 1 reported,
    // writing 5 gives 1 and no event.
    if (v != reported_) {
      reported_ = v;
      onValueChanged.Invoke(OpArg::Float(v));
    }
  }
  Place();
}

void Slider::Place() {
  float t = normalizedValue();
  bool h = Horizontal(direction), rev = Reversed(direction);
  if (RectTransform* f = fillRect.Get()) {
    if (h) {
      f->anchorMin.x = rev ? 1.0f - t : 0.0f;
      f->anchorMax.x = rev ? 1.0f : t;
    } else {
      f->anchorMin.y = rev ? 1.0f - t : 0.0f;
      f->anchorMax.y = rev ? 1.0f : t;
    }
  }
  if (RectTransform* hr = handleRect.Get()) {
    float a = rev ? 1.0f - t : t;
    if (h)
      hr->anchorMin.x = hr->anchorMax.x = a;
    else
      hr->anchorMin.y = hr->anchorMax.y = a;
  }
}

void Slider::SetFromPointer(const PointerEventData& e) {
  // The sliding area is the handle's parent, else the fill's parent, else the slider itself.
  RectTransform* area = nullptr;
  if (RectTransform* hr = handleRect.Get())
    if (Transform* p = hr->transform()->parent())
      area = p->gameObject()->GetComponent<RectTransform>();
  if (!area)
    if (RectTransform* f = fillRect.Get())
      if (Transform* p = f->transform()->parent())
        area = p->gameObject()->GetComponent<RectTransform>();
  if (!area) area = GetComponent<RectTransform>();
  if (!area) return;
  Vector2 local = area->ScreenToLocal(e.position);
  Rect r = area->rect();
  bool h = Horizontal(direction);
  float len = h ? r.width : r.height;
  if (len <= 0) return;
  // The rectangle's origin is relative to its pivot. For width 200 and r.x = -100, local.x = 50
  // gives 150 / 200 = 0.75, or 0.25 when reversed; points beyond the ends are clamped in
  // SetNormalizedValue.
  float t = ((h ? local.x - r.x : local.y - r.y)) / len;
  if (Reversed(direction)) t = 1.0f - t;
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  // The base class may refuse the press, so only a pointer it accepted moves the value.
  if (pressedBy_ == e.pointerId) SetFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
  if (pressedBy_ != e.pointerId || !IsInteractable()) return;
  SetFromPointer(e);
}

BS_REGISTER_COMPONENT(Slider) {
  RegisterSelectableFields(r);
  r.Field("fillRect", &Slider::fillRect);
  r.Field("handleRect", &Slider::handleRect);
  r.Field("direction", &Slider::direction);
  r.Field("minValue", &Slider::minValue);
  r.Field("maxValue", &Slider::maxValue);
  r.Field("wholeNumbers", &Slider::wholeNumbers);
  r.Field("value", &Slider::value);
  r.Field("onValueChanged", &Slider::onValueChanged);
  r.Op("SetValue", &Slider::SetValue);
}

BS_REGISTER_ENUM(SliderDirection, {{"LeftToRight", SliderDirection::LeftToRight},
                                   {"RightToLeft", SliderDirection::RightToLeft},
                                   {"BottomToTop", SliderDirection::BottomToTop},
                                   {"TopToBottom", SliderDirection::TopToBottom}});

}  // namespace bs
