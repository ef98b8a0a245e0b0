// Sends a tapped slab to its place: it hides at its start, a moving copy shows, the screen
// fades, and the slab appears in its final place; then the job is reported.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace bs {
class GameObject;
class Transform;
}  // namespace bs

namespace game {

class MoveObject : public bs::Behaviour {
  BS_COMPONENT(MoveObject)

 public:
  static constexpr float kMoveTime = 1.75f;
  static constexpr float kFadeTime = 1.0f;

  std::vector<bs::Handle<bs::Transform>> currentPos;
  bs::Handle<bs::Transform> desinatedPos;
  bs::Handle<bs::Transform> currentObject;
  bs::Handle<bs::GameObject> animatedObj;
  bool doAnimObj2 = false;
  std::vector<bs::Handle<bs::GameObject>> otherObjects;

  void MoveSlap(int objNum);
  bs::GameObject* movingCopy() const { return animObj.Get(); }

 private:
  bs::Routine Place(int objNum, bool prepared, bs::Handle<bs::GameObject> copy);
  bs::Handle<bs::GameObject> animObj;
};

}  // namespace game
