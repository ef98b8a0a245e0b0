// A drop zone for a carried load. When the load carrier (the collider tagged "Nob") reaches
// it, the load disappears and an object builds up in its place piece by piece while the
// vehicle waits; then the objective is reported.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace bs {
class GameObject;
}

namespace game {

class DropOffItem : public bs::Behaviour {
  BS_COMPONENT(DropOffItem)

 public:
  bs::Handle<bs::GameObject> droppedItem;
  bool dropped = false;
  std::vector<bs::Handle<bs::GameObject>> controllers;
  float turnOnDelay = 0.5f;
  bs::Handle<bs::GameObject> turnOnItem;
  bool showCam = false;
  bs::Handle<bs::GameObject> newCamera;
  bool returnToPlayer = false;

  void Start() override;
  void OnTriggerEnter(bs::Collider* other) override;

 private:
  bs::Routine BuildUp();
};

}  // namespace game
