/*
 * Plays one clip at a time from a list of named states and writes its pose below the object's
 * transform, layering a second clip on top while a fade runs. Play, both cross-fades, transitions
 * and the default start all end in Start, which sets current_ or next_; Advance then checks
 * transitions, moves the clocks and applies the clips. A next_.state of -1 means no fade is
 * running. Parameter changes live in values_, apart from the scene's own list, so a rewind only
 * has to clear that vector.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimSystem.h"
#include "engine/data/Registry.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

namespace bs {

namespace {
// Puts each curve's keys in ascending time; keys that share a time keep the order they were
// written in.
void SortKeys(AnimationClip& clip) {
  for (auto& c : clip.curves)
    std::stable_sort(c.keys.begin(), c.keys.end(),
                     [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
}
bool IsAny(const std::string& from) {
  return from.empty() || from == "Any";
}
}  // namespace

Animator::Animator() {
  AnimSystem::Animators().push_back(this);
}

Animator::~Animator() {
  // The shared list holds raw pointers, so a destroyed animator has to take itself out of it.
  auto& all = AnimSystem::Animators();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

AnimatorState& Animator::AddState(const std::string& name, AnimationClip clip) {
  if (clip.name.empty()) clip.name = name;
  SortKeys(clip);
  states.push_back({name, std::move(clip), 1.0f});
  // The reference points into the vector, so a later AddState can invalidate it.
  return states.back();
}

int Animator::FindState(const std::string& name) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

bool Animator::HasState(const std::string& name) const {
  return FindState(name) >= 0;
}

void Animator::Start(int state, float normalizedTime, float fadeSeconds) {
  const AnimatorState& s = states[state];
  float len = s.clip.Length();
  float effective = speed * s.speed;
  // With a clip of 2 s, a normalizedTime of 0.25 starts at 0.5 s, and -1 starts at 0, or at 2 when
  // playing backwards.
  float t = normalizedTime < 0 ? (effective < 0 ? len : 0.0f) : normalizedTime * len;
  // With no fade time, or nothing playing yet to blend from, the state takes over at once and a
  // running fade is dropped. Otherwise current_ plays on and only next_ is replaced, so a fade
  // begun during another swaps the incoming state and restarts the fade clock.
  if (fadeSeconds <= 0 || current_.state < 0 || !started_) {
    current_ = {state, t};
    next_ = {};
    fadeElapsed_ = fadeDuration_ = 0;
  } else {
    next_ = {state, t};
    fadeElapsed_ = 0;
    fadeDuration_ = fadeSeconds;
  }
  started_ = true;
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
  int i = FindState(state);
  if (i < 0) {
    Log::Warning("Animator on \"" + gameObject()->path() + "\" has no state \"" + state + "\"");
    return;
  }
  Start(i, normalizedTime, 0);
}

void Animator::CrossFade(const std::string& state, float normalizedDuration, int layer,
                         float normalizedTime) {
  int i = FindState(state);
  if (i < 0) {
    Log::Warning("Animator on \"" + gameObject()->path() + "\" has no state \"" + state + "\"");
    return;
  }
  // The fade is a share of the target's length: 0.25 of a 2 s clip blends over 0.5 s.
  Start(i, normalizedTime, normalizedDuration * states[i].clip.Length());
}

void Animator::CrossFadeInFixedTime(const std::string& state, float seconds, int layer,
                                    float normalizedTime) {
  int i = FindState(state);
  if (i < 0) {
    Log::Warning("Animator on \"" + gameObject()->path() + "\" has no state \"" + state + "\"");
    return;
  }
  Start(i, normalizedTime, seconds);
}

AnimatorStateInfo Animator::Info(const Playing& p) const {
  AnimatorStateInfo info;
  if (p.state < 0 || p.state >= static_cast<int>(states.size())) return info;
  const AnimatorState& s = states[p.state];
  info.name = s.name;
  info.length = s.clip.Length();
  info.loop = s.clip.loop;
  info.speed = speed * s.speed;
  // A clip of no length counts as finished, so an exit time of up to 1 is met at once.
  info.normalizedTime = info.length > 0 ? p.time / info.length : 1.0f;
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  // Before the first start this reports the state that would start by default, at time 0.
  if (!started_ && !states.empty()) {
    int d = defaultState.empty() ? 0 : FindState(defaultState);
    return Info({d < 0 ? 0 : d, 0});
  }
  return Info(current_);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  return Info(next_);
}

bool Animator::IsInTransition(int layer) const {
  return next_.state >= 0;
}

void Animator::SetBool(const std::string& name, bool value) {
  for (auto& p : parameters)
    if (p.name == name) {
      for (auto& v : values_)
        if (v.first == name) {
          v.second = value;
          return;
        }
      values_.emplace_back(name, value);
      return;
    }
  Log::Warning("Animator on \"" + gameObject()->path() + "\" has no parameter \"" + name + "\"");
}

bool Animator::GetBool(const std::string& name) const {
  for (const auto& v : values_)
    if (v.first == name) return v.second;
  // Falls back to the scene's starting value until SetBool has stored one; an unknown name reads
  // as false.
  for (const auto& p : parameters)
    if (p.name == name) return p.value;
  return false;
}

void Animator::CheckTransitions() {
  if (current_.state < 0 || next_.state >= 0) return;  // a running blend is not interrupted
  const std::string& cur = states[current_.state].name;
  // List order is priority: the first transition that passes and has a known target starts, and
  // the rest wait for a later Advance.
  for (const auto& t : transitions) {
    if (IsAny(t.from) ? t.to == cur : t.from != cur) continue;
    bool ok = true;
    for (const auto& c : t.conditions)
      if (GetBool(c.parameter) != c.value) ok = false;
    float exitTime = t.exitTime;
    if (t.conditions.empty() && exitTime < 0) exitTime = 1.0f;
    if (exitTime >= 0 && Info(current_).normalizedTime < exitTime) ok = false;
    if (!ok) continue;
    int to = FindState(t.to);
    if (to < 0) continue;
    Start(to, -1, t.duration);
    return;
  }
}

void Animator::Advance(float dt) {
  if (!started_) {
    if (states.empty()) return;
    int d = defaultState.empty() ? 0 : FindState(defaultState);
    Start(d < 0 ? 0 : d, -1, 0);
  }
  if (current_.state < 0 || current_.state >= static_cast<int>(states.size())) return;
  // Transitions are checked before the clocks move, so a state started here already gets this dt,
  // while an exit time reached in this step is acted on in the next.
  CheckTransitions();
  current_.time += dt * speed * states[current_.state].speed;
  if (next_.state >= 0) {
    next_.time += dt * speed * states[next_.state].speed;
    // The fade follows the animator's speed without its sign: reverse play still completes a
    // blend, and speed 0 holds it.
    fadeElapsed_ += dt * std::fabs(speed);
    if (fadeElapsed_ >= fadeDuration_) {
      current_ = next_;
      next_ = {};
      fadeElapsed_ = fadeDuration_ = 0;
    }
  }
  Transform* root = transform();
  anim::ApplyClip(states[current_.state].clip, root, current_.time, 1.0f);
  // next_ is only set together with a fade time above 0, so the divisor is not zero. At 0.05 s
  // into a 0.2 s fade the incoming clip has weight 0.25.
  if (next_.state >= 0)
    anim::ApplyClip(states[next_.state].clip, root, next_.time, fadeElapsed_ / fadeDuration_);
}

void Animator::OnDisable() {
  if (keepStateOnDisable || gameObject()->activeInHierarchy()) return;  // only paused
  started_ = false;
  current_ = next_ = {};
  fadeElapsed_ = fadeDuration_ = 0;
  values_.clear();
}

void Animator::OnEnable() {
  AnimSystem::Ensure();
  // States filled in from scene data have not been through AddState, so their keys are sorted
  // here.
  for (auto& s : states) SortKeys(s.clip);
  // started_ is already set when Play ran before enabling or when the animator was only paused;
  // that state then carries on.
  if (!started_ && !states.empty()) {
    int d = defaultState.empty() ? 0 : FindState(defaultState);
    if (d < 0) {
      Log::Warning("Animator on \"" + gameObject()->path() + "\" has no state \"" + defaultState +
                   "\"");
      d = 0;
    }
    Start(d, -1, 0);
  }
}

BS_REGISTER_RECORD(AnimatorState) {
  r.Field("name", &AnimatorState::name);
  r.Field("clip", &AnimatorState::clip);
  r.Field("speed", &AnimatorState::speed);
}

BS_REGISTER_RECORD(AnimatorCondition) {
  r.Field("parameter", &AnimatorCondition::parameter);
  r.Field("value", &AnimatorCondition::value);
}

BS_REGISTER_RECORD(AnimatorTransition) {
  r.Field("from", &AnimatorTransition::from);
  r.Field("to", &AnimatorTransition::to);
  r.Field("duration", &AnimatorTransition::duration);
  r.Field("exitTime", &AnimatorTransition::exitTime);
  r.Field("conditions", &AnimatorTransition::conditions);
}

BS_REGISTER_RECORD(AnimatorParameter) {
  r.Field("name", &AnimatorParameter::name);
  r.Field("value", &AnimatorParameter::value);
}

BS_REGISTER_COMPONENT(Animator) {
  r.Field("states", &Animator::states);
  r.Field("parameters", &Animator::parameters);
  r.Field("transitions", &Animator::transitions);
  r.Field("defaultState", &Animator::defaultState);
  r.Field("speed", &Animator::speed);
  r.Field("keepStateOnDisable", &Animator::keepStateOnDisable);
  r.Op("Play", &Animator::PlayState);
  r.Op("SetSpeed", &Animator::SetSpeed);
}

}  // namespace bs
