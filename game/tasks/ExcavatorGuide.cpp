#include "game/tasks/ExcavatorGuide.h"

#include "engine/data/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/machines/CarControllerEX.h"
#include "game/tasks/StagedTask.h"

namespace game {

BS_REGISTER_COMPONENT(ExcavatorGuide) {
  r.Field("joyStickAnim", &ExcavatorGuide::joyStickAnim);
  r.Field("selfCollider", &ExcavatorGuide::selfCollider);
  r.Op("JoystickOff", &ExcavatorGuide::JoystickOff);
}

void ExcavatorGuide::OnTriggerEnter(bs::Collider* other) {
  // The excavator-loader is the machine with a drive of its own.
  if (!other || !other->gameObject()->GetComponentInParent<CarControllerEX>()) return;
  if (bs::Collider* own = selfCollider.Get()) own->SetEnabled(false);
  StagedTask::Show(joyStickAnim, true);
  Invoke("JoystickOff", kHintSeconds);
}

void ExcavatorGuide::OnDisable() {
  // A hidden guide gets no delayed call: a hint it showed must not stay up for good.
  if (IsInvoking("JoystickOff")) JoystickOff();
}

void ExcavatorGuide::JoystickOff() {
  CancelInvoke("JoystickOff");
  StagedTask::Show(joyStickAnim, false);
}

}  // namespace game
