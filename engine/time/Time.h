// Game time as the frame loop sees it. The engine writes these values; everything else reads.
#pragma once

namespace bs {

class Time {
 public:
  // Scaled seconds of the current frame (0 while the time scale is 0). Inside FixedUpdate and
  // the physics step it reads the fixed delta, as game code expects.
  static float deltaTime() { return inFixedStep_ ? fixedDeltaTime_ * timeScale_ : deltaTime_; }
  static float unscaledDeltaTime() { return unscaledDeltaTime_; }
  // A smoothed scaled delta, for UI counters and camera damping.
  static float smoothDeltaTime() { return smoothDeltaTime_; }
  static float fixedDeltaTime() { return fixedDeltaTime_; }
  static void SetFixedDeltaTime(float v) { fixedDeltaTime_ = v > 0.0001f ? v : 0.0001f; }
  // Scaled seconds since start-up (stops while frozen).
  static float time() { return inFixedStep_ ? fixedTime_ : time_; }
  static float fixedTime() { return fixedTime_; }
  static float unscaledTime() { return unscaledTime_; }
  // Seconds since start-up on the clock that drives the frames (virtual in headless runs).
  static float realtimeSinceStartup() { return static_cast<float>(realtime_); }
  static double realtimeSinceStartupAsDouble() { return realtime_; }
  static float timeScale() { return timeScale_; }
  static void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  static int frameCount() { return frameCount_; }
  // The largest scaled delta one frame may take; bounds the number of fixed steps per frame.
  static float maximumDeltaTime() { return maximumDeltaTime_; }
  static void SetMaximumDeltaTime(float v) { maximumDeltaTime_ = v; }
  static bool inFixedTimeStep() { return inFixedStep_; }

  // Back to the values of a fresh process (used when an engine is created).
  static void Reset();

 private:
  friend class Engine;
  static inline float deltaTime_ = 0, unscaledDeltaTime_ = 0, smoothDeltaTime_ = 0;
  static inline float fixedDeltaTime_ = 0.02f, time_ = 0, fixedTime_ = 0, unscaledTime_ = 0;
  static inline double realtime_ = 0;
  static inline float timeScale_ = 1, maximumDeltaTime_ = 1.0f / 3.0f;
  static inline int frameCount_ = 0;
  static inline bool inFixedStep_ = false;
};

inline void Time::Reset() {
  deltaTime_ = unscaledDeltaTime_ = smoothDeltaTime_ = 0;
  fixedDeltaTime_ = 0.02f;
  time_ = fixedTime_ = unscaledTime_ = 0;
  realtime_ = 0;
  timeScale_ = 1;
  maximumDeltaTime_ = 1.0f / 3.0f;
  frameCount_ = 0;
  inFixedStep_ = false;
}

}  // namespace bs
