// Anything the excavator's drill wears down. The drill adds its frame time to `progress` while
// its bit is on the object and then asks it to check; a worn-through object says so to anyone
// listening and, in the kinds below, turns into rubble or disappears.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "game/tasks/DrillObject.h"

namespace game {

class Drillable : public bs::Behaviour {
  BS_COMPONENT(Drillable)

 public:
  using DrilledHandler = std::function<void(Drillable*)>;
  using ListenerId = int;

  DrillObject drillType = DrillObject::Road;
  float progress = 0;
  float drillTime = 0;

  // Listeners told when an object is drilled through; the drill itself listens to nothing.
  static ListenerId AddOnDrilled(DrilledHandler handler);
  static void RemoveOnDrilled(ListenerId id);

  virtual void ChechProgress();

 protected:
  bool DrilledThrough() const { return progress >= drillTime; }

 private:
  struct Listener {
    ListenerId id;
    DrilledHandler handler;
  };
  static std::vector<Listener>& Listeners();
};

}  // namespace game
