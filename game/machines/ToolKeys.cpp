#include "game/machines/ToolKeys.h"

#include "engine/data/Registry.h"
#include "engine/input/VirtualInput.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "game/core/Statics.h"
#include "game/machines/InputHandler.h"

namespace game {

namespace {
// The position of the current tool in its list, or -1 before any.
template <class T>
int IndexOf(const std::vector<bs::Handle<T>>& list, const T* current) {
  for (size_t i = 0; i < list.size(); ++i)
    if (current && list[i].Get() == current) return static_cast<int>(i);
  return -1;
}

bool Pressed(bs::KeyCode a, bs::KeyCode b) {
  return bs::Input::GetKeyDown(a) || bs::Input::GetKeyDown(b);
}
}  // namespace

void ToolKeys::Update() {
  InputHandler* in = input.Get();
  if (!in || !bs::CanvasGroupsAllowInput(gameObject())) {
    if (stickFromKeys_ || liftFromTriggers_) OnDisable();
    return;
  }
  if (Pressed(nextRearPad, nextRearKey) && !in->rearMachines.empty()) {
    int i = IndexOf(in->rearMachines, in->currentRearMachine());
    in->ChangeRearMachine((i + 1) % static_cast<int>(in->rearMachines.size()));
  }
  if (Pressed(nextFrontPad, nextFrontKey) && !in->fronMachines.empty()) {
    int i = IndexOf(in->fronMachines, in->currentFrontMachine());
    in->ChangeFrontMachine((i + 1) % static_cast<int>(in->fronMachines.size()));
  }
  StickFromKeys();
  LiftFromTriggers(*in);
}

// The right trigger raises the loader's front tool and the left one lowers it, as the slider
// under the panel does pushed to one end or the other.
void ToolKeys::LiftFromTriggers(InputHandler& in) {
  bs::Slider* slider = in.frontSlider.Get();
  if (!slider) return;
  float lift = bs::Input::GetAxisRaw("Left Trigger") - bs::Input::GetAxisRaw("Right Trigger");
  if (lift != 0) {
    slider->value = lift;
    liftFromTriggers_ = true;
  } else if (liftFromTriggers_) {
    slider->value = 0;
    liftFromTriggers_ = false;
  }
}

void ToolKeys::StickFromKeys() {
  using bs::Input;
  using bs::KeyCode;
  float v = (Input::GetKey(KeyCode::I) ? 1.0f : 0.0f) - (Input::GetKey(KeyCode::K) ? 1.0f : 0.0f);
  float h = (Input::GetKey(KeyCode::L) ? 1.0f : 0.0f) - (Input::GetKey(KeyCode::J) ? 1.0f : 0.0f);
  if (v == 0 && h == 0) {
    v = Input::GetAxisRaw("Right Stick Y");
    h = Input::GetAxisRaw("Right Stick X");
  }
  // Keys and the gamepad's right stick only ever write while in use and once more on letting
  // go, so the on-screen stick keeps its own value the rest of the time.
  if (v != 0 || h != 0) {
    bs::VirtualInput::SetAxis(Statics::VerticalRearInput, v);
    bs::VirtualInput::SetAxis(Statics::HorizontalRearInput, h);
    stickFromKeys_ = true;
  } else if (stickFromKeys_) {
    OnDisable();
  }
}

void ToolKeys::OnDisable() {
  if (liftFromTriggers_) {
    liftFromTriggers_ = false;
    if (InputHandler* in = input.Get())
      if (bs::Slider* slider = in->frontSlider.Get()) slider->value = 0;
  }
  if (!stickFromKeys_) return;
  stickFromKeys_ = false;
  bs::VirtualInput::SetAxis(Statics::VerticalRearInput, 0);
  bs::VirtualInput::SetAxis(Statics::HorizontalRearInput, 0);
}

BS_REGISTER_COMPONENT(ToolKeys) {
  r.Field("input", &ToolKeys::input)
      .Field("nextRearPad", &ToolKeys::nextRearPad)
      .Field("nextFrontPad", &ToolKeys::nextFrontPad)
      .Field("nextRearKey", &ToolKeys::nextRearKey)
      .Field("nextFrontKey", &ToolKeys::nextFrontKey);
}

}  // namespace game
