// The loader's forks. They have no movement of their own: a fork point they touch shows or
// hides the load on them, and listeners hear of each pick and drop.
#pragma once

#include "engine/scene/Object.h"
#include "game/machines/FrontObjects.h"
#include "game/machines/StaticEvent.h"

namespace bs {
class GameObject;
}

namespace game {

class Forks : public FrontObjects {
  BS_COMPONENT(Forks)

 public:
  // The load on the forks, shown while carried.
  bs::Handle<bs::GameObject> forkObject;

  static inline StaticEvent OnForkPick;
  static inline StaticEvent OnForkDrop;

  void Activate() override;
  void DeActivate() override;
  void Pick();
  void Drop();
};

}  // namespace game
