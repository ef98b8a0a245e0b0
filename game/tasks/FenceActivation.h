// A fence line that rises section by section once the vehicle brings the fence to it: wooden
// fences go up quickly, others at a steadier pace.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace bs {
class GameObject;
}

namespace game {

class FenceActivation : public bs::Behaviour {
  BS_COMPONENT(FenceActivation)

 public:
  bs::Handle<bs::GameObject> fence;
  std::vector<bs::Handle<bs::GameObject>> controls;
  bool showRoof = false;
  bs::Handle<bs::GameObject> roofCam;

  // Seconds between two sections: a fence object named "Wood", and any other.
  static constexpr float kWoodPace = 0.1f;
  static constexpr float kOtherPace = 0.5f;

  bool armed() const { return once_; }

  void Start() override;
  void OnTriggerEnter(bs::Collider* other) override;

 private:
  bs::Routine Rise();
  bool once_ = false;
};

}  // namespace game
