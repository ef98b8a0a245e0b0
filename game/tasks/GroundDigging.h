// The digging tool's tally of dug ground: every cell ("Digged") the tool passes over turns into
// a dug hole, the bar and the percentage move on, and the last cell completes the objective.
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace bs {
class AudioClip;
class GameObject;
class Text;
}  // namespace bs

namespace game {

class GroundDigging : public bs::Behaviour {
  BS_COMPONENT(GroundDigging)

 public:
  bs::Handle<bs::GameObject> textureCount;
  bs::Handle<bs::Text> percentage;
  int maxNum = 0;
  bs::Handle<bs::GameObject> dirtPile;
  std::shared_ptr<bs::AudioClip> digging;

  // A cell counts, then the tool rests this long before the next one can.
  static constexpr float kRearm = 0.5f;
  // The last cell completes the objective this much later.
  static constexpr float kCompleteDelay = 1.0f;

  int count() const { return count_; }
  bool armed() const { return once_; }

  void Start() override;
  void OnTriggerEnter(bs::Collider* other) override;
  void CountMax();
  void OnceEnable();

 private:
  bool once_ = false;
  int count_ = 0;
};

}  // namespace game
