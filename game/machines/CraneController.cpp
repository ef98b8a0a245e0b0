#include "game/machines/CraneController.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Slider.h"

namespace game {

BS_REGISTER_COMPONENT(CraneController) {
  r.Field("mainArm", &CraneController::mainArm);
  r.Field("extenderArm", &CraneController::extenderArm);
  r.Field("isPlusExtend", &CraneController::isPlusExtend);
  r.Field("isUpArm", &CraneController::isUpArm);
  r.Field("box", &CraneController::box);
  r.Field("ropeLength", &CraneController::ropeLength);
  r.Field("ropeSound", &CraneController::ropeSound);
  r.Field("extensionSound", &CraneController::extensionSound);
  r.Field("craneButtonPressed", &CraneController::craneButtonPressed);
  r.Op("OnExtenderUp", &CraneController::OnExtenderUp);
  r.Op("OnExtenderDown", &CraneController::OnExtenderDown);
  r.Op("OnArmControllUp", &CraneController::OnArmControllUp);
  r.Op("OnArmControllDown", &CraneController::OnArmControllDown);
  r.Op("RopeLengthChange", &CraneController::RopeLengthChange);
}

bs::AudioSource* CraneController::ButtonSound() const {
  bs::GameObject* go = craneButtonPressed.Get();
  return go ? go->GetComponent<bs::AudioSource>() : nullptr;
}

void CraneController::PlayOnce(const bs::AudioClipRef& clip) const {
  if (!clip) return;
  if (auto* src = GetComponent<bs::AudioSource>()) src->PlayOneShot(clip);
}

void CraneController::OnExtenderUp(bool state) {
  isPlusExtend = state;
}

void CraneController::OnExtenderDown(bool state) {
  isMinusExtend = state;
  if (auto* src = ButtonSound()) {
    if (!state)
      src->Stop();
    else if (!src->isPlaying())
      src->Play();
  }
}

void CraneController::OnArmControllUp(bool state) {
  isUpArm = state;
}

// The arm buttons only record what is held and hum; the crane's arm itself stays where it is.
void CraneController::OnArmControllDown(bool state) {
  isDownArm = state;
  if (auto* src = ButtonSound()) {
    if (!state)
      src->Stop();
    else if (!src->isPlaying())
      src->Play();
  }
}

void CraneController::RopeLengthChange() {
  PlayOnce(ropeSound);
  bs::Slider* slider = ropeLength.Get();
  bs::Transform* rope = mainArm.Get();
  if (!slider || !rope) return;
  bs::Vector3 s = rope->localScale();
  // The rope mesh hangs from its top along +y, so a negative scale lets it out downwards.
  rope->SetLocalScale({s.x, -slider->value, s.z});
}

// The extension sound runs for as long as the extender moves: a new one-shot starts when the
// last one has run out, not every frame, so held buttons do not pile up dozens of voices.
void CraneController::PlayExtension() {
  if (!extensionSound || bs::Time::unscaledTime() < extensionUntil_) return;
  PlayOnce(extensionSound);
  extensionUntil_ = bs::Time::unscaledTime() + extensionSound->length();
}

// Each end is tested before the step, so the extender may end up to one step past it.
void CraneController::Update() {
  bs::Transform* ext = extenderArm.Get();
  if (!ext) return;
  const float step = kExtendSpeed * bs::Time::smoothDeltaTime();
  if (isPlusExtend && ext->localPosition().x < kExtendedX) {
    PlayExtension();
    bs::Vector3 p = ext->localPosition();
    ext->SetLocalPosition({p.x + step, p.y, p.z});
  }
  if (isMinusExtend && ext->localPosition().x >= kRetractedX) {
    PlayExtension();
    bs::Vector3 p = ext->localPosition();
    ext->SetLocalPosition({p.x - step, p.y, p.z});
  }
}

}  // namespace game
