/*
 * Reads a named axis every frame, raw or eased, and passes it, multiplied by scale, to the listed
 * operations; an empty name sends nothing.
 */
#include "engine/input/AxisRelay.h"

#include "engine/data/Registry.h"
#include "engine/input/VirtualInput.h"

namespace bs {

void AxisRelay::Update() {
  if (axisName.empty()) return;
  float v = raw ? VirtualInput::GetAxisRaw(axisName) : VirtualInput::GetAxis(axisName);
  onValue.Invoke(OpArg::Float(v * scale));
}

BS_REGISTER_COMPONENT(AxisRelay) {
  r.Field("axisName", &AxisRelay::axisName);
  r.Field("raw", &AxisRelay::raw);
  r.Field("scale", &AxisRelay::scale);
  r.Field("onValue", &AxisRelay::onValue);
}

}  // namespace bs
