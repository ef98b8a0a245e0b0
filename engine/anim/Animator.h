// The animator: named states, each playing one transform clip, switched by Play / CrossFade or
// by transitions on bool parameters defined in the scene file. It advances in the engine's
// animation phase on scaled time (so it stops while the game is frozen) times `speed`.
//
// Scene file form:
//   "Animator": {
//     "defaultState": "Closed",
//     "states": [{"name": "Open", "clip": {"length": 0.5, "curves": [
//        {"path": "Panel", "property": "LocalScale", "keys": [{"time": 0, "value": [0, 0, 0]},
//                                                              {"time": 0.5, "value": [1, 1,
//                                                              1]}]}]}}],
//     "parameters": [{"name": "Open", "value": false}],
//     "transitions": [{"from": "Closed", "to": "Open", "duration": 0.1,
//                      "conditions": [{"parameter": "Open", "value": true}]}]
//   }
// A transition with `from` "" (or "Any") leaves any state other than its target. A transition
// with no conditions fires once the source state's normalised time reaches `exitTime`.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Component.h"

namespace bs {

struct AnimatorState {
  std::string name;
  AnimationClip clip;
  float speed = 1;  // multiplies the animator's speed
};

struct AnimatorCondition {
  std::string parameter;
  bool value = true;
};

struct AnimatorTransition {
  std::string from;  // "" or "Any": from every state
  std::string to;
  float duration = 0;   // cross-fade seconds
  float exitTime = -1;  // < 0: none; otherwise the source must reach this normalised time
  std::vector<AnimatorCondition> conditions;
};

struct AnimatorParameter {
  std::string name;
  bool value = false;  // the starting value; SetBool changes the running value only
};

struct AnimatorStateInfo {
  // Seconds played / clip length: grows past 1 as a clip runs on (its whole part counts loops),
  // falls below 0 when a clip plays backwards past its start.
  float normalizedTime = 0;
  float length = 0;
  float speed = 1;
  bool loop = false;
  std::string name;
  bool IsName(const std::string& n) const { return name == n; }
};

class Animator : public Component {
  BS_COMPONENT(Animator)

 public:
  Animator();
  ~Animator() override;

  // Scene fields.
  std::vector<AnimatorState> states;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorTransition> transitions;
  std::string defaultState;  // the first state when empty
  float speed = 1;           // negative plays backwards
  // Switching the animator's component off pauses it. Switching its object off rewinds it: the
  // next activation starts the default state with the parameters as the scene set them (a
  // panel shown again plays its entrance again), unless this is set.
  bool keepStateOnDisable = false;

  // Code-side set-up.
  AnimatorState& AddState(const std::string& name, AnimationClip clip);
  void AddTransition(AnimatorTransition t) { transitions.push_back(std::move(t)); }
  bool HasState(const std::string& name) const;

  // Starts a state now. `normalizedTime` < 0 starts at the beginning, or at the end when the
  // effective speed is negative so a backwards play runs the whole clip. Works on a disabled
  // animator too: the state starts when it is enabled. Unknown states log a warning.
  void Play(const std::string& state, int layer = 0, float normalizedTime = -1);
  // Blends from the current pose into `state` over `normalizedDuration` × the target's length
  // (CrossFadeInFixedTime takes seconds). 0 switches at once.
  void CrossFade(const std::string& state, float normalizedDuration, int layer = 0,
                 float normalizedTime = -1);
  void CrossFadeInFixedTime(const std::string& state, float seconds, int layer = 0,
                            float normalizedTime = -1);

  // The state playing on layer 0 (the only layer); during a cross-fade, the state being left.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  // The state being blended in during a cross-fade (empty name otherwise).
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;

  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;

  // Scene-bound form of Play (events name an operation with one argument).
  void PlayState(const std::string& state) { Play(state); }

  float GetSpeed() const { return speed; }
  void SetSpeed(float s) { speed = s; }

  // Advances by `dt` seconds (before speed) and writes the pose; the animation system calls it.
  void Advance(float dt);

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Playing {
    int state = -1;
    float time = 0;  // raw seconds, not wrapped
  };
  int FindState(const std::string& name) const;
  void Start(int state, float normalizedTime, float fadeSeconds);
  void CheckTransitions();
  AnimatorStateInfo Info(const Playing& p) const;

  Playing current_;
  Playing next_;
  float fadeElapsed_ = 0;
  float fadeDuration_ = 0;
  bool started_ = false;
  std::vector<std::pair<std::string, bool>> values_;  // parameters set since the start
};

}  // namespace bs
