// Scrolls the crane's crawler belt while the crane moves, in the sense of the last pedal pressed.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace bs {
class Renderer;
}

namespace game {

class CraneChainMovement : public bs::Behaviour {
  BS_COMPONENT(CraneChainMovement)

 public:
  // Below this squared speed the belt stands still.
  static constexpr float kMinSqrSpeed = 0.5f;

  bs::Handle<bs::Renderer> beltMesh;
  float textureChangeSpeed = 0.0f;

  void AccelatorUp() { accelaration = 1; }
  void AccelatorDown() { accelaration = -1; }
  // Letting go of a pedal keeps the last sense: the belt runs on until the crane slows down.
  void AccelatorOff() {}

  int direction() const { return accelaration; }

  void Update() override;

 private:
  int accelaration = 0;
};

}  // namespace game
