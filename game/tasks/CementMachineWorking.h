// The cement mixer's pour: the Pour button sets the drum turning, cement runs down the chute
// for six seconds and the frame is filled.
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace bs {
class AudioClip;
class AudioSource;
class GameObject;
class Slider;
}  // namespace bs

namespace game {

class CementMachineWorking : public bs::Behaviour {
  BS_COMPONENT(CementMachineWorking)

 public:
  bs::Handle<bs::GameObject> cementParticles;
  bs::Handle<bs::GameObject> cementPartsAnimator;
  bs::Handle<bs::Slider> cementBar;
  bs::Handle<bs::GameObject> cementBtn;
  std::shared_ptr<bs::AudioClip> transformSound;

  // The drum turns this long before the cement runs, and the cement runs this long.
  static constexpr float kSpinUp = 3.0f;
  static constexpr float kPour = 6.0f;

  void Start() override;
  void CementThrower();

 private:
  bs::Routine Pour();
  bs::Handle<bs::AudioSource> audio_;
};

}  // namespace game
