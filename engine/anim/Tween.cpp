/*
 * Keeps all scale tweens in one shared vector and steps them in AdvanceTweens. Add appends a tween
 * and marks the object's earlier one done, so an object has at most one live tween. Cancelling,
 * replacing and finishing only set the done flag; the entries leave the vector at the end of the
 * next AdvanceTweens, and completion calls run after that.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/anim/AnimSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace bs {

namespace {

constexpr float kPi = 3.14159265358979f;

struct ScaleTween {
  Tween::Id id = 0;
  Handle<GameObject> go;
  // Kept beside the handle so tweens can be matched to an object by comparing ids alone.
  ObjectId goId;
  Vector3 from, to;
  bool fromKnown = false;  // ScaleTo reads its start when the delay is over
  float duration = 0;
  float delay = 0;
  double elapsed = 0;  // double: sixty float frame times fall short of one second
  Ease ease = Ease::Linear;
  bool unscaled = false;
  std::function<void()> onComplete;
  bool done = false;
};

struct TweenState {
  std::vector<ScaleTween> tweens;
  // Ids start at 1 because 0 is what the tween calls return for a null object.
  Tween::Id nextId = 1;
};

TweenState& State() {
  static TweenState s;
  return s;
}

ScaleTween* Running(ObjectId go) {
  for (auto& t : State().tweens)
    if (!t.done && t.goId == go) return &t;
  return nullptr;
}

Tween::Id Add(GameObject* go, const Vector3& from, bool fromKnown, const Vector3& to,
              float duration, Ease ease, TweenOptions&& o) {
  if (!go) return 0;
  AnimSystem::Ensure();
  if (ScaleTween* old = Running(go->id())) old->done = true;  // the newest tween owns the scale
  ScaleTween t;
  t.id = State().nextId++;
  t.go = go;
  t.goId = go->id();
  t.from = from;
  t.fromKnown = fromKnown;
  t.to = to;
  t.duration = std::max(0.0f, duration);
  t.delay = std::max(0.0f, o.delay);
  t.ease = ease;
  t.unscaled = o.ignoreTimeScale;
  t.onComplete = std::move(o.onComplete);
  State().tweens.push_back(std::move(t));
  return State().tweens.back().id;
}

// Four parabola pieces that meet at 1: the value dips to 0.75, then 0.9375, then 0.984375 between
// touches, and t = 1 gives 0.015625 + 0.984375 = 1.
float OutBounce(float t) {
  const float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic:
      return t < 0.5f ? 4 * t * t * t : 1 - 4 * std::pow(1 - t, 3.0f);
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return 0.5f * (1 - std::cos(kPi * t));
    case Ease::InExpo:
      // The formula alone would give 2^-10, about 0.001, at t = 0, so the end is pinned; the other
      // exponential curves pin theirs for the same reason.
      return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo:
      return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      if (t <= 0 || t >= 1) return t;
      return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::OutBack: {
      const float c1 = 1.70158f, c3 = c1 + 1;
      // Runs past 1 before settling: t = 0.5 gives about 1.09.
      return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
    }
    case Ease::OutElastic:
      if (t <= 0 || t >= 1) return t;
      return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
    case Ease::OutBounce:
      return OutBounce(t);
  }
  return t;
}

Tween::Id Tween::ScaleTo(GameObject* go, const Vector3& scale, float duration, Ease ease,
                         float delay) {
  TweenOptions o;
  o.delay = delay;
  return ScaleTo(go, scale, duration, ease, std::move(o));
}

Tween::Id Tween::ScaleTo(GameObject* go, const Vector3& scale, float duration, Ease ease,
                         TweenOptions options) {
  return Add(go, {}, false, scale, duration, ease, std::move(options));
}

Tween::Id Tween::ScaleFrom(GameObject* go, const Vector3& scale, float duration, Ease ease,
                           float delay) {
  TweenOptions o;
  o.delay = delay;
  return ScaleFrom(go, scale, duration, ease, std::move(o));
}

Tween::Id Tween::ScaleFrom(GameObject* go, const Vector3& scale, float duration, Ease ease,
                           TweenOptions options) {
  if (!go) return 0;
  // Heading back to where a running tween was going, not to its half-way scale.
  ScaleTween* old = Running(go->id());
  Vector3 to = old ? old->to : go->transform()->localScale();
  go->transform()->SetLocalScale(scale);
  // The start is passed as known, so the tween begins from the given scale even if something
  // changes the object's scale during the delay.
  return Add(go, scale, true, to, duration, ease, std::move(options));
}

void Tween::Cancel(Id id) {
  for (auto& t : State().tweens)
    if (t.id == id) t.done = true;
}

void Tween::CancelAll(GameObject* go) {
  if (!go) return;
  for (auto& t : State().tweens)
    if (t.goId == go->id()) t.done = true;
}

bool Tween::IsTweening(const GameObject* go) {
  return go && Running(go->id());
}

int Tween::ActiveCount() {
  int n = 0;
  for (auto& t : State().tweens)
    if (!t.done && t.go) ++n;
  return n;
}

void ClearTweens() {
  State().tweens.clear();
}

void AdvanceTweens(float dt, float unscaledDt) {
  auto& tweens = State().tweens;
  std::vector<std::function<void()>> finished;
  // Index loop: nothing here adds tweens, but the vector is shared with the callbacks below.
  for (size_t i = 0; i < tweens.size(); ++i) {
    ScaleTween& t = tweens[i];
    if (t.done) continue;
    GameObject* go = t.go.Get();
    // An object already marked for destruction ends its tween too, without the completion call.
    if (!go || go->destroyRequested()) {
      t.done = true;
      continue;
    }
    // Skipped before any time is counted, so both the delay and the progress resume where they
    // stood.
    if (!go->activeInHierarchy()) continue;
    float step = t.unscaled ? unscaledDt : dt;
    if (t.delay > 0) {
      t.delay -= step;
      if (t.delay > 0) continue;
      // Time left over after the delay goes into the tween: a delay of 0.1 with a step of 0.25
      // leaves 0.15 to play, so the end time does not slip by part of a frame.
      step = -t.delay;
      t.delay = 0;
    }
    if (!t.fromKnown) {
      t.from = go->transform()->localScale();
      t.fromKnown = true;
    }
    t.elapsed += step;
    float p = t.duration > 0 ? static_cast<float>(t.elapsed / t.duration) : 1.0f;
    // The small margin lets a tween finish on the frame where rounding leaves p just below 1. A
    // duration of 0 gives p = 1 and finishes on its first step after the delay.
    if (p >= 1 - 1e-6f) {
      go->transform()->SetLocalScale(t.to);
      t.done = true;
      if (t.onComplete) finished.push_back(std::move(t.onComplete));
    } else {
      // Unclamped because OutBack and OutElastic return values above 1, which a clamped blend
      // would flatten.
      go->transform()->SetLocalScale(Vector3::LerpUnclamped(t.from, t.to, Evaluate(t.ease, p)));
    }
  }
  tweens.erase(std::remove_if(tweens.begin(), tweens.end(), [](auto& t) { return t.done; }),
               tweens.end());
  // Called only once the loop and the erase are over, because a callback may start a tween and
  // reallocate the vector.
  for (auto& f : finished) f();
}

}  // namespace bs
