/*
 * Polls keys and sticks once a frame and turns them into virtual button holds, extender calls and
 * rope slider moves. Arrows and extender remember the last state sent and write only on a change,
 * while the rope moves on every frame with enough push. Losing canvas input and being disabled
 * take the same path, OnDisable, which lets go of whatever is still held.
 */
#include "game/machines/PadKeys.h"

#include <cmath>

#include "engine/data/Registry.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "game/machines/CraneController.h"

namespace game {

namespace {
// Hold uses one index for this table and held_, and Update passes 0 to 3 literally, so the order
// must stay the same in all three.
constexpr const char* kArrows[4] = {"Forward", "Reverse", "Left", "Right"};
// Half a push on the stick holds an arrow; keys read a full push.
constexpr float kPush = 0.5f;

float Keys(bs::KeyCode plus, bs::KeyCode minus) {
  return (bs::Input::GetKey(plus) ? 1.0f : 0.0f) - (bs::Input::GetKey(minus) ? 1.0f : 0.0f);
}
}  // namespace

// --- The four-arrow pad -------------------------------------------------------------------

void ArrowPadKeys::Hold(int arrow, bool down) {
  if (held_[arrow] == down) return;
  held_[arrow] = down;
  bs::VirtualInput::SetButton(kArrows[arrow], down);
}

void ArrowPadKeys::Update() {
  if (!bs::CanvasGroupsAllowInput(gameObject())) {
    OnDisable();
    return;
  }
  float v = bs::Input::GetAxisRaw("Vertical");
  float h = bs::Input::GetAxisRaw("Horizontal");
  Hold(0, v > kPush);
  Hold(1, v < -kPush);
  Hold(2, h < -kPush);
  Hold(3, h > kPush);
}

void ArrowPadKeys::OnDisable() {
  for (int i = 0; i < 4; ++i) Hold(i, false);
}

// --- The crane's arm ---------------------------------------------------------------------

void CraneKeys::Extend(int way) {
  if (way == extending_) return;
  CraneController* c = crane.Get();
  if (c) {
    // The old direction is stopped before the new one starts: going from 1 to -1 sends
    // OnExtenderUp(false), then OnExtenderDown(true).
    if (extending_ > 0) c->OnExtenderUp(false);
    if (extending_ < 0) c->OnExtenderDown(false);
    if (way > 0) c->OnExtenderUp(true);
    if (way < 0) c->OnExtenderDown(true);
  }
  extending_ = way;
}

void CraneKeys::Update() {
  if (!bs::CanvasGroupsAllowInput(gameObject())) {
    OnDisable();
    return;
  }
  float h = Keys(bs::KeyCode::L, bs::KeyCode::J);
  float v = Keys(bs::KeyCode::I, bs::KeyCode::K);
  if (h == 0 && v == 0) {
    h = bs::Input::GetAxisRaw("Right Stick X");
    v = bs::Input::GetAxisRaw("Right Stick Y");
  }
  Extend(h > kPush ? 1 : h < -kPush ? -1 : 0);
  bs::Slider* s = rope.Get();
  // At full push a frame of 0.02 s moves the slider by 2.5 * 0.02 = 0.05.
  if (s && s->IsInteractable() && std::fabs(v) > 0.1f) {
    // Up winds the rope in: the hook rises as the rope gets shorter.
    float next = s->value - v * kRopeSpeed * bs::Time::deltaTime();
    s->SetValue(std::fmax(s->minValue, std::fmin(s->maxValue, next)));
  }
}

void CraneKeys::OnDisable() {
  Extend(0);
}

BS_REGISTER_COMPONENT(ArrowPadKeys) {}

BS_REGISTER_COMPONENT(CraneKeys) {
  r.Field("crane", &CraneKeys::crane).Field("rope", &CraneKeys::rope);
}

}  // namespace game
