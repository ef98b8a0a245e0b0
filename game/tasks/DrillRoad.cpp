/*
 * Adds rubble and removal to the drilling check it inherits from Drillable.
 */
#include "game/tasks/DrillRoad.h"

#include "engine/data/Registry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace game {

BS_REGISTER_COMPONENT(DrillRoad) {
  r.Base<Drillable>();
  r.Field("destroyReplace", &DrillRoad::destroyReplace);
  r.Op("DestroyRoad", &DrillRoad::DestroyRoad);
}

void DrillRoad::ChechProgress() {
  // The base check still runs on this object after DestroyRoad and passes it to listeners, so it
  // relies on bs::Destroy not freeing it at once.
  if (DrilledThrough()) DestroyRoad();
  Drillable::ChechProgress();
}

void DrillRoad::DestroyRoad() {
  bs::Transform* t = transform();
  if (bs::GameObject* rubble = destroyReplace.Get())
    bs::Instantiate(rubble, t->position(), t->rotation());
  bs::Destroy(gameObject());
}

}  // namespace game
