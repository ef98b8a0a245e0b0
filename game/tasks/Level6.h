// Street lamps set up one by one from the lamp truck: at each stop a press of the Lamp button
// takes a lamp off the truck and stands it by the road; the last lamp ends the job.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace bs {
class Button;
class GameObject;
}  // namespace bs

namespace game {

class Level6 : public bs::Behaviour {
  BS_COMPONENT(Level6)

 public:
  bs::Handle<bs::Button> lampBtn;
  bs::Handle<bs::GameObject> truckLampParent;
  std::vector<bs::Handle<bs::GameObject>> truckLamp;
  std::vector<bs::Handle<bs::GameObject>> parkingPoints;
  std::vector<bs::Handle<bs::GameObject>> streetLamps;
  int numberOfLamps = 0;
  int lampCounter = 0;

  void Start() override;
  void LampPlacement();

 private:
  bs::Routine PlaceLamp();
};

}  // namespace game
