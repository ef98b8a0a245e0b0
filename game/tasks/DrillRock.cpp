/*
 * Removes the rock once it is drilled through, then lets the Drillable check tell the listeners,
 * who still receive this object.
 */
#include "game/tasks/DrillRock.h"

#include "engine/data/Registry.h"
#include "engine/scene/Engine.h"

namespace game {

BS_REGISTER_COMPONENT(DrillRock) {
  r.Base<Drillable>();
  r.Op("DestroyRoad", &DrillRock::DestroyRoad);
}

void DrillRock::ChechProgress() {
  if (DrilledThrough()) DestroyRoad();
  Drillable::ChechProgress();
}

void DrillRock::DestroyRoad() {
  bs::Destroy(gameObject());
}

}  // namespace game
