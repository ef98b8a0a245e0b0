/*
 * Tilts the plate while its keys are held, raises the working sound and aims five pairs of
 * pistons. Start copies the joints' local angles into stored vectors; Update changes the stored
 * plate angle and writes all three vectors back, so a turn given to these joints by other code is
 * overwritten on the next frame. LateUpdate aims the pistons afterwards, from positions that
 * already include the frame's tilt.
 */
#include "game/machines/FrontArrow.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/data/Registry.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace game {

BS_REGISTER_COMPONENT(FrontArrow) {
  r.Field("KeyFOR1", &FrontArrow::KeyFOR1);
  r.Field("KeyAB1", &FrontArrow::KeyAB1);
  r.Field("KeyBAK1", &FrontArrow::KeyBAK1);
  r.Field("KeyFOR2", &FrontArrow::KeyFOR2);
  r.Field("KeyAB2", &FrontArrow::KeyAB2);
  r.Field("KeyBAK2", &FrontArrow::KeyBAK2);
  r.Field("Det", &FrontArrow::Det);
  r.Field("arm", &FrontArrow::arm);
  r.Field("plate", &FrontArrow::plate);
  r.Field("DetSpeed", &FrontArrow::DetSpeed);
  r.Field("armSpeed", &FrontArrow::armSpeed);
  r.Field("plateSpeed", &FrontArrow::plateSpeed);
  r.Field("minArmAngle", &FrontArrow::minArmAngle);
  r.Field("maxArmAngle", &FrontArrow::maxArmAngle);
  r.Field("minPlateAngle", &FrontArrow::minPlateAngle);
  r.Field("maxPlateAngle", &FrontArrow::maxPlateAngle);
  r.Field("Pis1T", &FrontArrow::Pis1T);
  r.Field("Pis2T", &FrontArrow::Pis2T);
  r.Field("Pis1J", &FrontArrow::Pis1J);
  r.Field("Pis2J", &FrontArrow::Pis2J);
  r.Field("Pis1K", &FrontArrow::Pis1K);
  r.Field("Pis2K", &FrontArrow::Pis2K);
  r.Field("Pis1H", &FrontArrow::Pis1H);
  r.Field("Pis2H", &FrontArrow::Pis2H);
  r.Field("Pis1C", &FrontArrow::Pis1C);
  r.Field("Pis2C", &FrontArrow::Pis2C);
}

void FrontArrow::Awake() {
  bs::Engine::Get().GetSystem<bs::InputSystem>();
}

namespace {
// None is the default of every key field, so a key left unbound counts as not held instead of
// being asked of Input.
bool Held(bs::KeyCode k) {
  return k != bs::KeyCode::None && bs::Input::GetKey(k);
}
bool Released(bs::KeyCode k) {
  return k != bs::KeyCode::None && bs::Input::GetKeyUp(k);
}
// An unset joint gives zero angles; Update skips the write for as long as the handle stays empty.
bs::Vector3 EulerOf(const bs::Handle<bs::Transform>& t) {
  return t ? t->localEulerAngles() : bs::Vector3{};
}
}  // namespace

void FrontArrow::Start() {
  audioF = GetComponent<bs::AudioSource>();
  armRot = EulerOf(arm);
  plateRot = EulerOf(plate);
  DetRot = EulerOf(Det);
}

void FrontArrow::Update() {
  // Limits may be entered in either order: 40 and -10 become -10 and 40. Without the swap within()
  // would refuse every angle.
  if (minArmAngle > maxArmAngle) std::swap(minArmAngle, maxArmAngle);
  if (minPlateAngle > maxPlateAngle) std::swap(minPlateAngle, maxPlateAngle);
  if (minDetAngle > maxDetAngle) std::swap(minDetAngle, maxDetAngle);

  auto within = [this](float a) { return a >= minPlateAngle && a <= maxPlateAngle; };
  // With plateSpeed 30 and a frame of 0.02 s the step is 0.6. At 39.8 under a maximum of 40, 40.4
  // is refused and the plate stays at 39.8.
  const float step = plateSpeed * bs::Time::deltaTime();
  // A step that would leave the limits is refused whole, so the plate stops short of an end.
  if (Held(KeyAB2) && Held(KeyFOR2) && within(plateRot.x + step)) {
    plateRot.x += step;
    if (audioF) audioF->SetPitch(kWorkingPitch);
  } else if (Held(KeyAB2) && Held(KeyBAK2) && within(plateRot.x - step)) {
    plateRot.x -= step;
    if (audioF) audioF->SetPitch(kWorkingPitch);
  }
  if (Released(KeyFOR1) || Released(KeyBAK1) || Released(KeyFOR2) || Released(KeyBAK2))
    if (audioF) audioF->SetPitch(1.0f);

  if (bs::Transform* t = arm.Get()) t->SetLocalEulerAngles(armRot);
  if (bs::Transform* t = plate.Get()) t->SetLocalEulerAngles(plateRot);
  if (bs::Transform* t = Det.Get()) t->SetLocalEulerAngles(DetRot);
}

void FrontArrow::LateUpdate() {
  const std::pair<bs::Handle<bs::Transform>*, bs::Handle<bs::Transform>*> pairs[] = {
      {&Pis1T, &Pis2T}, {&Pis1J, &Pis2J}, {&Pis1H, &Pis2H}, {&Pis1K, &Pis2K}, {&Pis1C, &Pis2C}};
  for (auto [a, b] : pairs) {
    bs::Transform* first = a->Get();
    bs::Transform* second = b->Get();
    // A pair with an unset end is skipped whole; the other pairs still turn.
    if (!first || !second) continue;
    // Each end passes its own up vector, so it keeps its roll while it turns to face the other.
    first->LookAt(second->position(), first->up());
    second->LookAt(first->position(), second->up());
  }
}

}  // namespace game
