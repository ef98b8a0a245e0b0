/*
 * Plays one clip at a time on the object's transforms. Play only picks a clip and a start time;
 * the pose is written by Advance, which AnimSystem calls each frame for the enabled components in
 * its static list. The constructor and destructor keep that list free of dead pointers.
 */
#include "engine/anim/Animation.h"

#include <algorithm>

#include "engine/anim/AnimSystem.h"
#include "engine/data/Registry.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

namespace bs {

Animation::Animation() {
  AnimSystem::Animations().push_back(this);
}

Animation::~Animation() {
  auto& all = AnimSystem::Animations();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

bool Animation::Play() {
  if (clips.empty()) return false;
  return Play(clips.front().name);
}

bool Animation::Play(const std::string& clipName) {
  for (size_t i = 0; i < clips.size(); ++i)
    if (clips[i].name == clipName) {
      playing_ = static_cast<int>(i);
      // Backwards play starts at the end; from 0 the first step would land at or below 0 and stop
      // a clip that does not loop.
      time_ = speed < 0 ? clips[i].Length() : 0.0f;
      return true;
    }
  Log::Warning("Animation on \"" + gameObject()->path() + "\" has no clip \"" + clipName + "\"");
  return false;
}

void Animation::Stop() {
  playing_ = -1;
}

bool Animation::isPlaying() const {
  return playing_ >= 0;
}

bool Animation::IsPlaying(const std::string& clipName) const {
  return playing_ >= 0 && clips[playing_].name == clipName;
}

void Animation::Advance(float dt) {
  if (playing_ < 0 || playing_ >= static_cast<int>(clips.size())) return;
  const AnimationClip& clip = clips[playing_];
  time_ += dt * speed;
  anim::ApplyClip(clip, transform(), time_);
  float len = clip.Length();
  // Tested after the pose is written, so a step past the end still leaves the last pose. With dt
  // 0, a clip just started at time 0 would count as finished without the last condition.
  if (!clip.loop && (time_ >= len || time_ <= 0) && dt * speed != 0) playing_ = -1;
}

void Animation::OnEnable() {
  AnimSystem::Ensure();
  // Clips filled in through the registered fields bypass AnimationClip::Add, and Evaluate needs
  // keys in time order.
  for (auto& c : clips)
    for (auto& curve : c.curves)
      std::stable_sort(
          curve.keys.begin(), curve.keys.end(),
          [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
  // Disabling and enabling again does not restart the clip.
  if (playAutomatically && !autoPlayed_) {
    autoPlayed_ = true;
    Play();
  }
}

BS_REGISTER_COMPONENT(Animation) {
  r.Field("clips", &Animation::clips);
  r.Field("playAutomatically", &Animation::playAutomatically);
  r.Field("speed", &Animation::speed);
  r.Op("Play", static_cast<bool (Animation::*)(const std::string&)>(&Animation::Play));
  r.Op("Stop", &Animation::Stop);
}

}  // namespace bs
