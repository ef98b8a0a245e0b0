/*
 * Turns the joystick and the front slider into flags once a frame and swaps the current tools on
 * request. Update stores the axes first because the arrow handlers work from h and v. The rear
 * machine ticks before the flags are renewed, so any flag read during Tick dates from the frame
 * before. Accel and Steer stand outside this path and move only when called.
 */
#include "game/machines/InputHandler.h"

#include <cmath>

#include "engine/data/Registry.h"
#include "engine/input/VirtualInput.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/time/Time.h"
#include "engine/ui/Slider.h"
#include "game/core/Statics.h"
#include "game/machines/FrontObjects.h"
#include "game/machines/RearMachine.h"

namespace game {

namespace {
// Tool and colour buttons are bound in scene files; a wrong index there must not take the
// game down, so it is reported and the press does nothing.
template <class T>
bool InRange(const std::vector<T>& list, int index, const char* what) {
  // A list of 3 accepts 0 to 2; -1 and 3 are reported, and an empty list refuses every index.
  if (index >= 0 && index < static_cast<int>(list.size())) return true;
  bs::Log::Error(std::string("InputHandler: ") + what + " " + std::to_string(index) +
                 " is not in the list of " + std::to_string(list.size()) + " in the inspector !");
  return false;
}
}  // namespace

InputHandler* InputHandler::Instance() {
  // A handler already marked for destruction can still be reached through the handle, so it is
  // passed over and a new search is made.
  if (InputHandler* h = _instance.Get(); h && !h->destroyRequested()) return h;
  _instance = bs::FindObjectOfType<InputHandler>(true);
  // The result can be null, so callers must check it. A failed search leaves the cache empty, and
  // the next call searches and logs again.
  if (!_instance) bs::Log::Error("No Instance");
  return _instance.Get();
}

void InputHandler::Start() {
  rigid = GetComponent<bs::Rigidbody>();
  // Only the rear tool gets a default. With no front tool chosen, HandleLifter returns early until
  // ChangeFrontMachine has run.
  if (!rearMachines.empty()) currRearMachine = rearMachines[0];
}

void InputHandler::Update() {
  h = bs::VirtualInput::GetAxis(Statics::HorizontalRearInput);
  v = bs::VirtualInput::GetAxis(Statics::VerticalRearInput);
  HandleRearMachines();
  HandleArrow2Input();
  HandleArrow3Input();
  HandleLifter();
}

void InputHandler::HandleRearMachines() {
  if (RearMachine* m = currRearMachine.Get()) m->Tick();
}

void InputHandler::HandleArrow2Input() {
  // The comparisons are strict, leaving a dead zone: 0.6 sets up, -0.6 sets down, and 0.5 sets
  // neither.
  arrow2UpInput = v > 0.5f;
  arrow2DownInput = v < -0.5f;
}

void InputHandler::HandleArrow3Input() {
  arrow3UpInput = h > 0.5f;
  arrow3DownInput = h < -0.5f;
}

void InputHandler::HandleLifter() {
  FrontObjects* front = currFrontMachine.Get();
  // The four lift flags are written only while a lifter is current; with any other tool they keep
  // their last values.
  if (!front || front->machineType != FrontMachineType::lifter) return;
  InputHandler* self = Instance();
  bs::Slider* slider = self ? self->frontSlider.Get() : nullptr;
  // A missing slider counts as centred and clears all four flags. There is no dead zone here: 0.1
  // already sets both down flags.
  float s = slider ? slider->value : 0.0f;
  frontUpInput = s < 0;
  frontDownInput = s > 0;
  rearUpInput = frontUpInput;
  rearDownInput = s > 0;
}

void InputHandler::ChangeRearMachine(int index) {
  if (!InRange(rearMachines, index, "rear machine")) return;
  for (auto& m : rearMachines)
    if (RearMachine* r = m.Get()) r->DeActivate();
  currRearMachine = rearMachines[static_cast<size_t>(index)];
  if (RearMachine* r = currRearMachine.Get()) {
    // An empty slot in the list leaves no rear tool running, and curRearMachine keeps the previous
    // kind.
    curRearMachine = r->machineType;
    r->Activate();
  }
}

void InputHandler::ChangeFrontMachine(int index) {
  if (!InRange(fronMachines, index, "front machine")) return;
  // All tools go off before one comes on, so choosing the current tool again restarts it; a bucket
  // in mid-scoop loses that scoop through its OnDisable.
  for (auto& m : fronMachines)
    if (FrontObjects* f = m.Get()) f->DeActivate();
  currFrontMachine = fronMachines[static_cast<size_t>(index)];
  if (FrontObjects* f = currFrontMachine.Get()) f->Activate();
}

void InputHandler::ChangeColor(int index) {
  if (!InRange(bodyMats, index, "body material")) return;
  if (bs::MeshRenderer* r = cabinRenderer.Get())
    r->SetSharedMaterial(bodyMats[static_cast<size_t>(index)]);
}

float InputHandler::Smooth(float current, float target) const {
  // Also keeps the division below from dividing by zero.
  if (moveThreshold == 0) return target;
  // With moveThreshold 0.5 and frames of 0.02 s each call covers 0.04 of the remaining gap: from 0
  // towards 1 it gives 0.04, then 0.0784. After 0.5 s about 64 percent is covered, not all of it.
  float next = bs::Mathf::Lerp(current, target, bs::Time::deltaTime() / moveThreshold);
  // The easing alone would only ever come close to a let-go pedal's 0, and the wheels put
  // their standing brake on at exactly 0: the last hundredth is taken in one step.
  if (std::fabs(next - target) < kSnap) next = target;
  return next;
}

void InputHandler::Accel(float val) {
  accel = Smooth(accel, val);
}

void InputHandler::Steer(float val) {
  steer = Smooth(steer, val);
}

BS_REGISTER_COMPONENT(InputHandler) {
  r.Field("moveThreshold", &InputHandler::moveThreshold)
      .Field("rearMachines", &InputHandler::rearMachines)
      .Field("fronMachines", &InputHandler::fronMachines)
      .Field("curRearMachine", &InputHandler::curRearMachine)
      .Field("cabinRenderer", &InputHandler::cabinRenderer)
      .Field("bodyMats", &InputHandler::bodyMats)
      .Field("frontSlider", &InputHandler::frontSlider);
  r.Op("ChangeRearMachine", &InputHandler::ChangeRearMachine)
      .Op("ChangeFrontMachine", &InputHandler::ChangeFrontMachine)
      .Op("ChangeColor", &InputHandler::ChangeColor)
      .Op("Accel", &InputHandler::Accel)
      .Op("Steer", &InputHandler::Steer)
      .Op("HandleRearMachines", &InputHandler::HandleRearMachines)
      .Op("HandleArrow2Input", &InputHandler::HandleArrow2Input)
      .Op("HandleArrow3Input", &InputHandler::HandleArrow3Input)
      .Op("HandleLifter", &InputHandler::HandleLifter);
}

}  // namespace game
