/*
 * Samples keyframe clips and writes the result onto a transform tree. ApplyClip turns raw time
 * into clip time through ClipTime, finds each curve's target by path, and evaluates the curve
 * there. Nothing about playback is stored here: callers keep the running time and pass it in.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/data/Registry.h"
#include "engine/scene/Transform.h"

namespace bs {

Vector3 AnimationCurve3::Evaluate(float t) const {
  if (keys.empty()) return {};
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // The two returns above leave t strictly between the first and last key, so `hi` is neither
  // begin nor end and `lo` exists. Keys at 1 and 3 with t = 1.5 give f = 0.25. Where two inner
  // keys share a time, the later one wins at that instant, which makes a jump.
  auto hi = std::upper_bound(keys.begin(), keys.end(), t,
                             [](float v, const AnimationKey& k) { return v < k.time; });
  auto lo = hi - 1;
  float span = hi->time - lo->time;
  float f = span > 0 ? (t - lo->time) / span : 1.0f;
  return Vector3::LerpUnclamped(lo->value, hi->value, f);
}

float AnimationClip::Length() const {
  if (length > 0) return length;
  float end = 0;
  // Looks at the last key of each curve, so keys must be sorted: curves ending at 0.8 and 1.5 give
  // 1.5. Without keys the length is 0.
  for (const auto& c : curves)
    if (!c.keys.empty()) end = std::max(end, c.keys.back().time);
  return end;
}

AnimationClip& AnimationClip::Add(const std::string& path, AnimProperty property,
                                  std::vector<AnimationKey> keys) {
  std::sort(keys.begin(), keys.end(),
            [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
  curves.push_back({path, property, std::move(keys)});
  return *this;
}

namespace anim {

float ClipTime(const AnimationClip& clip, float rawTime) {
  float len = clip.Length();
  if (len <= 0) return 0;
  if (clip.loop) {
    // fmod keeps the sign of the raw time, so backwards play needs the shift: -0.25 in a clip of
    // length 1 becomes 0.75. The check above keeps a zero length out of fmod.
    float t = std::fmod(rawTime, len);
    return t < 0 ? t + len : t;
  }
  return std::clamp(rawTime, 0.0f, len);
}

void ApplyClip(const AnimationClip& clip, Transform* root, float t, float weight) {
  if (!root || weight <= 0) return;
  float ct = ClipTime(clip, t);
  for (const auto& curve : clip.curves) {
    if (curve.keys.empty()) continue;
    Transform* tr = curve.path.empty() ? root : root->Find(curve.path);
    if (!tr) continue;  // a missing child is a scene fault the rest of the clip survives
    Vector3 v = curve.Evaluate(ct);
    switch (curve.property) {
      case AnimProperty::LocalPosition:
        // A partial weight starts from what the transform holds now, so the order of blended calls
        // on one transform matters.
        tr->SetLocalPosition(weight >= 1 ? v : Vector3::Lerp(tr->localPosition(), v, weight));
        break;
      case AnimProperty::LocalScale:
        tr->SetLocalScale(weight >= 1 ? v : Vector3::Lerp(tr->localScale(), v, weight));
        break;
      case AnimProperty::LocalRotation: {
        // The angles are mixed before this conversion: keys at 0 and 270 pass through 135 halfway,
        // where a slerp between them would take the short way round.
        Quaternion q = Quaternion::Euler(v);
        tr->SetLocalRotation(weight >= 1 ? q : Quaternion::Slerp(tr->localRotation(), q, weight));
        break;
      }
    }
  }
}

}  // namespace anim

BS_REGISTER_ENUM(AnimProperty, {{"LocalPosition", AnimProperty::LocalPosition},
                                {"LocalRotation", AnimProperty::LocalRotation},
                                {"LocalScale", AnimProperty::LocalScale},
                                {"localPosition", AnimProperty::LocalPosition},
                                {"localRotation", AnimProperty::LocalRotation},
                                {"localEulerAngles", AnimProperty::LocalRotation},
                                {"localScale", AnimProperty::LocalScale}});

BS_REGISTER_RECORD(AnimationKey) {
  r.Field("time", &AnimationKey::time);
  r.Field("value", &AnimationKey::value);
}

BS_REGISTER_RECORD(AnimationCurve3) {
  r.Field("path", &AnimationCurve3::path);
  r.Field("property", &AnimationCurve3::property);
  r.Field("keys", &AnimationCurve3::keys);
}

BS_REGISTER_RECORD(AnimationClip) {
  r.Field("name", &AnimationClip::name);
  r.Field("length", &AnimationClip::length);
  r.Field("loop", &AnimationClip::loop);
  r.Field("curves", &AnimationClip::curves);
}

}  // namespace bs
