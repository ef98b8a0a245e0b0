// The older single-clip animation component: a list of clips played by name, no states.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Component.h"

namespace bs {

class Animation : public Component {
  BS_COMPONENT(Animation)

 public:
  Animation();
  ~Animation() override;

  std::vector<AnimationClip> clips;
  bool playAutomatically = true;  // plays the first clip when enabled
  float speed = 1;                // scaled time × speed; negative plays backwards

  bool Play();  // the first clip
  bool Play(const std::string& clipName);
  void Stop();
  bool isPlaying() const;
  bool IsPlaying(const std::string& clipName) const;

  void Advance(float dt);
  void OnEnable() override;

 private:
  int playing_ = -1;
  float time_ = 0;
  bool autoPlayed_ = false;
};

}  // namespace bs
