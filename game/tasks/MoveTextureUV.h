// The scrolling belt of a tracked machine: while the machine moves, the track texture runs
// forward or back with it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace bs {
class Renderer;
}

namespace game {

class MoveTextureUV : public bs::Behaviour {
  BS_COMPONENT(MoveTextureUV)

 public:
  float x = 0.5f;
  float y = 0;

  void Start() override;
  void Update() override;

 private:
  float offsetX_ = 0;
  float offsetY_ = 0;
  bs::Handle<bs::Renderer> rend_;
};

}  // namespace game
