#include "engine/anim/AnimSystem.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ScreenFader.h"

namespace bs {

AnimSystem::AnimSystem() {
  // The fader is reached from tween and routine callbacks; making it now keeps it from being
  // created while the engine walks its systems.
  Engine::Get().GetSystem<ScreenFader>();
  ClearTweens();
}

AnimSystem::~AnimSystem() {
  ClearTweens();
}

AnimSystem& AnimSystem::Get() {
  return Engine::Get().GetSystem<AnimSystem>();
}

void AnimSystem::Ensure() {
  if (Engine::Exists()) Get();
}

std::vector<Animator*>& AnimSystem::Animators() {
  static std::vector<Animator*> all;
  return all;
}

std::vector<Animation*>& AnimSystem::Animations() {
  static std::vector<Animation*> all;
  return all;
}

void AnimSystem::Animate(float dt, float unscaledDt) {
  // Index loops: an animator never adds or removes components, but a tween callback may.
  auto& animators = Animators();
  for (size_t i = 0; i < animators.size(); ++i)
    if (animators[i]->isActiveAndEnabled() && !animators[i]->destroyRequested())
      animators[i]->Advance(dt);
  auto& animations = Animations();
  for (size_t i = 0; i < animations.size(); ++i)
    if (animations[i]->isActiveAndEnabled() && !animations[i]->destroyRequested())
      animations[i]->Advance(dt);
  AdvanceTweens(dt, unscaledDt);
}

}  // namespace bs
