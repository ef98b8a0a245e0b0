// A fork point in the level: a pick point hands its standing load to the first forks that
// touch it, a drop point sets its own load down and takes the one off the forks. Either way the
// point then goes.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/machines/ForkLiftType.h"
#include "game/machines/StaticEvent.h"

namespace bs {
class GameObject;
}

namespace game {

class ForkLiftObject : public bs::Behaviour {
  BS_COMPONENT(ForkLiftObject)

 public:
  ForkLiftType liftType = ForkLiftType::pick;
  bs::Handle<bs::GameObject> forkObject;

  // For listeners; the forks' own events are the ones raised.
  static inline StaticEvent OnForkPick;
  static inline StaticEvent OnForkDrop;

  void OnTriggerEnter(bs::Collider* other) override;

 private:
  bool used_ = false;
};

}  // namespace game
