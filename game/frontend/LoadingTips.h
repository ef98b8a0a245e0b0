// Keeps a loading panel alive while a child waits: a machine drives across the panel and a
// new tip shows each time the panel opens. Runs on real time, so it moves while the game is
// frozen too.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace bs {
class RectTransform;
class Text;
}  // namespace bs

namespace game {

class LoadingTips : public bs::Behaviour {
  BS_COMPONENT(LoadingTips)

 public:
  bs::Handle<bs::Text> tipText;
  std::vector<std::string> tips;
  // The picture that drives from left to right across `travel` canvas units, `speed` a second.
  bs::Handle<bs::RectTransform> machine;
  float travel = 900;
  float speed = 220;
  // A picture that gently grows and shrinks, `pulseRate` times a second (optional).
  bs::Handle<bs::RectTransform> pulse;
  float pulseRate = 1.2f;

  int tipIndex() const { return tip_; }

  void OnEnable() override;
  void Update() override;

 private:
  int tip_ = -1;
  float driven_ = 0;
  float phase_ = 0;
};

}  // namespace game
