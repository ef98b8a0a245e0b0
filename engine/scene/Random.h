// The game's random numbers: one seeded generator, so headless runs repeat exactly.
#pragma once

#include <cstdint>

#include "engine/scene/Math.h"

namespace bs {

class Random {
 public:
  static void InitState(uint32_t seed) { state_ = seed ? seed : 0x9E3779B9u; }
  // A float in [0, 1].
  static float value() { return static_cast<float>(Next() >> 8) / static_cast<float>(1u << 24); }
  // [minInclusive, maxInclusive] for floats.
  static float Range(float lo, float hi) { return lo + (hi - lo) * value(); }
  // [minInclusive, maxExclusive) for ints; lo when the range is empty.
  static int Range(int lo, int hi) {
    if (hi <= lo) return lo;
    uint32_t span = static_cast<uint32_t>(hi - lo);
    return lo + static_cast<int>(Next() % span);
  }
  static Vector3 insideUnitSphere() {
    for (;;) {
      Vector3 v{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
      if (v.sqrMagnitude() <= 1.0f) return v;
    }
  }

 private:
  static uint32_t Next() {
    // xorshift32: small, fast and the same on every platform.
    uint32_t x = state_;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return state_ = x;
  }
  static inline uint32_t state_ = 0x9E3779B9u;
};

}  // namespace bs
