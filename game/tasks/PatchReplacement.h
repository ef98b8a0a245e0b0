// A damaged road patch: the vehicle drives over it, the hole and its stones are gone, a new
// patch lies in its place and the repair bar fills by one.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace bs {
class GameObject;
class Slider;
}  // namespace bs

namespace game {

class PatchReplacement : public bs::Behaviour {
  BS_COMPONENT(PatchReplacement)

 public:
  bool once = false;
  bs::Handle<bs::GameObject> existingPatch;
  bs::Handle<bs::GameObject> replacingPatch;
  int missionCompletionMaxValue = 0;
  bs::Handle<bs::GameObject> stones;
  bs::Handle<bs::Slider> missionCompletionBar;

  // The repair tally stops here.
  static constexpr int kMostRepairs = 8;

  void Start() override;
  void OnTriggerEnter(bs::Collider* other) override;
};

}  // namespace game
