// Picture quality: how much of the frame is drawn at what cost.
//
// The player (or a parent, on the settings screen) chooses Auto, High or Low; the choice is kept
// in the preferences under "bs.quality" (0 Auto, 1 High, 2 Low). Each choice maps onto a tier of
// the ladder below. High and Low are fixed tiers; Auto starts from a guess for the GPU and then
// moves along the ladder by the frame times it measures while the game is played, so a slow
// phone keeps 60 frames a second and a fast one gets the best picture.
//
// The 3D view is drawn at `renderScale` of the screen and stretched onto it; the UI is always
// drawn at the screen's full resolution, so text stays sharp at every tier.
#pragma once

#include <array>
#include <string>

namespace bs {

enum class QualityChoice { Auto = 0, High = 1, Low = 2 };

struct QualityTier {
  const char* name;
  float renderScale;  // share of the screen's width and height the 3D view is drawn at
  int shadowMapSize;  // texels a side of the sun's shadow map
  bool softShadows;   // several filtered taps, for soft shadow edges
  int msaaSamples;    // anti-aliasing samples of the 3D view (0: none)
  // Objects farther than this (metres) or smaller on screen than `plainBelow` of the view's
  // height are drawn by the plain surface shader, without shadow look-ups or fog: at that size
  // nobody sees either, and a software rasteriser pays for every instruction.
  float plainBeyond;
  float plainBelow;
};

class RenderQuality {
 public:
  static constexpr const char* kPreferenceKey = "bs.quality";

  // High (0) to Low (kTierCount - 1).
  static constexpr int kTierCount = 4;
  static constexpr int kHighTier = 0;
  static constexpr int kLowTier = kTierCount - 1;
  static const QualityTier& Tier(int index);

  // The stored choice; a missing or unknown value reads as Auto.
  static QualityChoice Choice();
  // Stores the choice in the preferences (saved with them) and applies it from the next frame.
  static void SetChoice(QualityChoice choice);
  // The settings screen's words for a choice: "Auto", "High", "Low".
  static const char* ChoiceName(QualityChoice choice);
  // Auto -> High -> Low -> Auto: the order a single settings button steps through.
  static QualityChoice NextChoice(QualityChoice choice);

  // The tier the renderer draws now: the fixed one for High and Low, Auto's current pick.
  static int CurrentTier();
  static const QualityTier& Current() { return Tier(CurrentTier()); }

  // Auto's pick, kept between frames by the render system (and reset with it).
  static void SetAutoTier(int tier);
  static int AutoTier();
};

// Auto's governor. The render system feeds it the real duration of every frame drawn while the
// game is played (not while loading or in the background); it answers with the tier to draw at.
// It steps down a tier as soon as a window of frames shows the median missing 60 fps, and up
// only after several windows of clear headroom, and not back up to a tier it had to leave
// recently, so the picture does not flicker between tiers.
class AutoQualityGovernor {
 public:
  static constexpr int kWindow = 45;             // frames per judgement (0.75 s at 60 fps)
  static constexpr double kTarget = 1.0 / 60.0;  // seconds a frame
  static constexpr double kSlow = kTarget * 1.08;
  static constexpr double kFast = kTarget * 0.72;
  static constexpr int kWindowsUp = 4;       // windows of headroom before stepping up
  static constexpr int kHoldAfterDrop = 20;  // windows a tier that was left stays shut

  explicit AutoQualityGovernor(int startTier = 1);
  // One frame's real duration in seconds. Frames longer than a quarter second are stalls
  // (loading, a dragged window) and are not counted. True when the tier changed.
  bool AddFrame(double seconds);
  int tier() const { return tier_; }

 private:
  int tier_;
  std::array<double, kWindow> frames_{};
  int count_ = 0;
  int fastWindows_ = 0;
  int windowsSinceDrop_ = kHoldAfterDrop;
  int droppedFrom_ = -1;
};

}  // namespace bs
