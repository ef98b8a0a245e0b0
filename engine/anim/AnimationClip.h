// Transform keyframe animation: a clip moves the local position, rotation (Euler degrees,
// interpolated per axis so a hinge can swing past 180) and scale of named child paths.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Math.h"

namespace bs {

class Transform;

enum class AnimProperty { LocalPosition, LocalRotation, LocalScale };

struct AnimationKey {
  float time = 0;  // seconds from the clip start
  Vector3 value;
};

// One animated property of one transform. `path` is relative to the animated object
// ("" for the object itself, "Arm/Bucket" for a grandchild).
struct AnimationCurve3 {
  std::string path;
  AnimProperty property = AnimProperty::LocalPosition;
  std::vector<AnimationKey> keys;  // sorted by time

  // Linear between keys, held before the first and after the last.
  Vector3 Evaluate(float t) const;
};

struct AnimationClip {
  std::string name;
  float length = 1;  // seconds; the longest key time when left at 0
  bool loop = false;
  std::vector<AnimationCurve3> curves;

  float Length() const;
  // Adds a curve with keys given as (time, value) pairs; returns this clip for chaining.
  AnimationClip& Add(const std::string& path, AnimProperty property,
                     std::vector<AnimationKey> keys);
};

// Pose sampling shared by the animator and the legacy Animation component.
namespace anim {
// Writes the clip's pose at `t` seconds (clamped, or wrapped when the clip loops) onto the
// transforms below `root`, blended with what they hold by `weight` (1 = replace).
void ApplyClip(const AnimationClip& clip, Transform* root, float t, float weight = 1.0f);
// Clip time for a raw accumulated time: wraps looping clips, clamps the others to [0, length].
float ClipTime(const AnimationClip& clip, float rawTime);
}  // namespace anim

}  // namespace bs
