// Scale tweens on GameObjects. Tweens advance in the engine's animation phase on scaled time by
// default, so they pause with the game and stay in step with the routines that start them;
// pass ignoreTimeScale for screens shown while time is frozen. A tween holds still while its
// object is inactive and ends quietly when the object is destroyed.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Math.h"

namespace bs {

class GameObject;

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InOutExpo,
  OutBack,
  OutElastic,
  OutBounce,
};

// Eased progress for t in [0, 1] (0 -> 0, 1 -> 1).
float Evaluate(Ease ease, float t);

struct TweenOptions {
  float delay = 0;
  bool ignoreTimeScale = false;
  std::function<void()> onComplete;
};

class Tween {
 public:
  using Id = uint32_t;

  // Scales `go` from its current local scale to `scale`. A new scale tween on an object ends the
  // one it already has (without its completion call).
  static Id ScaleTo(GameObject* go, const Vector3& scale, float duration, Ease ease = Ease::Linear,
                    float delay = 0);
  static Id ScaleTo(GameObject* go, const Vector3& scale, float duration, Ease ease,
                    TweenOptions options);
  // Sets `go` to `scale` at once and tweens it back to the scale it had (or, when a scale tween
  // was under way, to that tween's target).
  static Id ScaleFrom(GameObject* go, const Vector3& scale, float duration,
                      Ease ease = Ease::Linear, float delay = 0);
  static Id ScaleFrom(GameObject* go, const Vector3& scale, float duration, Ease ease,
                      TweenOptions options);

  static void Cancel(Id id);
  // Ends every tween of the object, leaving the scale where it is.
  static void CancelAll(GameObject* go);
  static bool IsTweening(const GameObject* go);
  static int ActiveCount();
};

}  // namespace bs
