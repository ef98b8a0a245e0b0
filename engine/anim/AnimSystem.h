// Private to the animation module: the engine system that advances animators, legacy
// animations and tweens in the animation phase of each frame.
#pragma once

#include <vector>

#include "engine/scene/Engine.h"

namespace bs {

class Animator;
class Animation;

class AnimSystem : public EngineSystem {
 public:
  AnimSystem();
  ~AnimSystem() override;
  static AnimSystem& Get();
  // Creates the system so that components added later are advanced.
  static void Ensure();

  void Animate(float dt, float unscaledDt) override;

  // Every live component of these types, kept by their constructors and destructors.
  static std::vector<Animator*>& Animators();
  static std::vector<Animation*>& Animations();
};

// Advances the tweens (Tween.cpp).
void AdvanceTweens(float dt, float unscaledDt);
// Drops every tween (a new engine starts with none).
void ClearTweens();

}  // namespace bs
