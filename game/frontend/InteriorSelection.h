// An objective inside a level where the child picks one of several interior designs, confirms
// it with Done, reads a reward line, and the objective is complete a second later.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace bs {
class Transform;
}

namespace game {

class InteriorSelection : public bs::Behaviour {
  BS_COMPONENT(InteriorSelection)

 public:
  std::string interiorText;
  std::string rewardText;
  std::vector<bs::Handle<bs::GameObject>> selctionBtns;
  bs::Handle<bs::GameObject> doneBtn;
  std::vector<bs::Handle<bs::GameObject>> interiorObjects;
  bool sideCameraPos = false;
  bs::Handle<bs::Transform> sideCameraa;
  bs::Handle<bs::GameObject> sideCamera;

  void SelectObject(int objNum);
  void Done();
  void Complete();

  void Start() override;

 private:
  void SetInteriorText(const std::string& s, bool shown);
};

}  // namespace game
