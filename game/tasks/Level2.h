// The two-truck concrete delivery: the vehicle reaches the unload place, the Unload button
// comes up, and each press empties the current truck's drum into a growing heap while the
// camera pulls back to watch. After the first truck the second one comes in; after the second
// the road maker is shown.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace bs {
class Animator;
class Button;
class GameObject;
}  // namespace bs

namespace game {

class Level2 : public bs::Behaviour {
  BS_COMPONENT(Level2)

 public:
  bs::Handle<bs::Button> animatorButton;
  std::vector<bs::Handle<bs::Animator>> truckOneAnim;
  std::vector<bs::Handle<bs::GameObject>> trucks;
  bs::Handle<bs::GameObject> roadMaker;
  std::vector<bs::Handle<bs::GameObject>> concreteLoad;
  std::vector<bs::Handle<bs::GameObject>> concreteUnload;
  std::vector<bs::Handle<bs::GameObject>> parkingArea;
  std::vector<bs::Handle<bs::GameObject>> arrowPointingParent;
  bs::Handle<bs::GameObject> concreteSound;

  // The truck unloading now: 0, then 1; 2 once both have.
  static inline int truckIndex = 0;

  // How the heap stands once a truck is empty.
  static constexpr bs::Vector3 kHeapScale{0.88f, 0.41f, 1.3f};
  static constexpr float kPourSeconds = 8.0f;

  void Start() override;
  void OnTriggerEnter(bs::Collider* other) override;
  void UnloadTruck();

 private:
  bs::Routine Unload();
};

}  // namespace game
