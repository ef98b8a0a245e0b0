#include "game/machines/ForkLiftObject.h"

#include "engine/data/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/machines/Forks.h"
#include "game/machines/LiftObjectType.h"

namespace game {

void ForkLiftObject::OnTriggerEnter(bs::Collider* other) {
  // The point is gone at the end of this frame; a second collider of the same forks entering
  // in the same step must not hand over a second load.
  if (used_ || !other) return;
  Forks* forks = other->gameObject()->GetComponent<Forks>();
  if (!forks) return;
  used_ = true;
  bs::GameObject* load = forkObject.Get();
  if (liftType == ForkLiftType::drop) {
    if (load) {
      load->SetActive(true);
      load->transform()->SetParent(nullptr, true);
    }
    forks->Drop();
  } else {
    if (load) load->SetActive(false);
    forks->Pick();
  }
  bs::Destroy(gameObject());
}

BS_REGISTER_ENUM(ForkLiftType, {{"pick", ForkLiftType::pick}, {"drop", ForkLiftType::drop}});
BS_REGISTER_ENUM(LiftObjectType, {{"pallet", LiftObjectType::pallet},
                                  {"cementBlocks", LiftObjectType::cementBlocks}});

BS_REGISTER_COMPONENT(ForkLiftObject) {
  r.Field("liftType", &ForkLiftObject::liftType).Field("forkObject", &ForkLiftObject::forkObject);
}

}  // namespace game
