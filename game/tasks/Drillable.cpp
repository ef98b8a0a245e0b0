/*
 * Keeps one listener list for all drillable objects and calls it when a check finds progress at or
 * past drillTime.
 */
#include "game/tasks/Drillable.h"

#include "engine/data/Registry.h"

namespace game {

BS_REGISTER_COMPONENT(Drillable) {
  r.Field("drillType", &Drillable::drillType);
  r.Field("progress", &Drillable::progress);
  r.Field("drillTime", &Drillable::drillTime);
  r.Op("ChechProgress", &Drillable::ChechProgress);
}

BS_REGISTER_ENUM(DrillObject, {{"Road", DrillObject::Road},
                               {"Rock", DrillObject::Rock},
                               {"Bridge", DrillObject::Bridge}});

std::vector<Drillable::Listener>& Drillable::Listeners() {
  static std::vector<Listener> list;
  return list;
}

Drillable::ListenerId Drillable::AddOnDrilled(DrilledHandler handler) {
  static ListenerId next = 0;
  // Ids count up from 1, so 0 is never the first id handed out.
  Listeners().push_back({++next, std::move(handler)});
  return next;
}

void Drillable::RemoveOnDrilled(ListenerId id) {
  auto& list = Listeners();
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->id == id) {
      list.erase(it);
      // Ids are unique, and erase has invalidated the iterator, so the search stops here.
      return;
    }
  }
}

void Drillable::ChechProgress() {
  if (!DrilledThrough()) return;
  // A copy: a listener may come or go while it is being told.
  std::vector<Listener> list = Listeners();
  // A listener removed during this round is still called in it; one added waits for the next
  // check.
  for (auto& l : list) l.handler(this);
}

}  // namespace game
