// A footpath laid pipe by pipe: at a drop place one more pipe shows, at a pile one pipe goes.
// The places of a level share the counters "f_Drop" and "f_Pick".
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace bs {
class GameObject;
}

namespace game {

class FootPathActivation : public bs::Behaviour {
  BS_COMPONENT(FootPathActivation)

 public:
  int pipeCount = 0;
  bool drop = false;
  bool pick = false;
  std::vector<bs::Handle<bs::GameObject>> pipes;

  static constexpr int kFullPile = 3;

  bool armed() const { return once_; }

  void Start() override;
  void OnTriggerEnter(bs::Collider* other) override;

 private:
  bool once_ = false;
};

}  // namespace game
