// A stretch of road that appears when the vehicle reaches it, or, with `crops`, one of a
// field's seed patches: the seeder sows it, the level's shared tally of 21 patches moves on and
// the 21st completes the field.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace bs {
class GameObject;
}

namespace game {

class BuildRoad : public bs::Behaviour {
  BS_COMPONENT(BuildRoad)

 public:
  std::vector<bs::Handle<bs::GameObject>> roadPieces;
  bool crops = false;

  // Patches of a seeded field.
  static constexpr int kFieldPatches = 21;

  bool seeded() const { return seeded_; }

  void OnTriggerEnter(bs::Collider* other) override;

 private:
  bool seeded_ = true;
};

}  // namespace game
