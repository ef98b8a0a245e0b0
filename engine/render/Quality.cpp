/*
 * Decides which picture quality tier is drawn. A stored player choice of High or Low fixes the
 * tier, while Auto uses a separately kept index. The governor judges frame times in windows and
 * moves its own tier one step at a time; it does not write the Auto index, so its caller has to
 * pass the result on through SetAutoTier.
 */
#include "engine/render/Quality.h"

#include <algorithm>

#include "engine/store/PlayerPrefs.h"

namespace bs {

namespace {

// High to Low. The smallest scale still draws a 1280x720 screen's 3D view at 858x482: edges go
// soft, but machines, zones and arrows read clearly, and every word is drawn at full size.
constexpr std::array<QualityTier, RenderQuality::kTierCount> kTiers{{
    {"High", 1.0f, 2048, true, 4, 140.0f, 0.01f},
    {"Medium", 1.0f, 1024, false, 0, 100.0f, 0.02f},
    {"Reduced", 0.82f, 1024, false, 0, 80.0f, 0.03f},
    {"Low", 0.67f, 512, false, 0, 55.0f, 0.05f},
}};

int autoTier = 1;

}  // namespace

const QualityTier& RenderQuality::Tier(int index) {
  return kTiers[static_cast<size_t>(std::clamp(index, 0, kTierCount - 1))];
}

QualityChoice RenderQuality::Choice() {
  int v = PlayerPrefs::GetInt(kPreferenceKey, 0);
  if (v == 1) return QualityChoice::High;
  if (v == 2) return QualityChoice::Low;
  return QualityChoice::Auto;
}

void RenderQuality::SetChoice(QualityChoice choice) {
  // Stores the enum's number, which Choice compares with 1 and 2, so renumbering the enum would
  // change the meaning of saved preferences.
  PlayerPrefs::SetInt(kPreferenceKey, static_cast<int>(choice));
}

const char* RenderQuality::ChoiceName(QualityChoice choice) {
  switch (choice) {
    case QualityChoice::High:
      return "High";
    case QualityChoice::Low:
      return "Low";
    case QualityChoice::Auto:
      break;
  }
  return "Auto";
}

QualityChoice RenderQuality::NextChoice(QualityChoice choice) {
  switch (choice) {
    case QualityChoice::Auto:
      return QualityChoice::High;
    case QualityChoice::High:
      return QualityChoice::Low;
    case QualityChoice::Low:
      break;
  }
  return QualityChoice::Auto;
}

int RenderQuality::CurrentTier() {
  switch (Choice()) {
    case QualityChoice::High:
      return kHighTier;
    case QualityChoice::Low:
      return kLowTier;
    case QualityChoice::Auto:
      break;
  }
  return autoTier;
}

void RenderQuality::SetAutoTier(int tier) {
  autoTier = std::clamp(tier, 0, kTierCount - 1);
}
int RenderQuality::AutoTier() {
  return autoTier;
}

AutoQualityGovernor::AutoQualityGovernor(int startTier)
    : tier_(std::clamp(startTier, 0, RenderQuality::kTierCount - 1)) {}

bool AutoQualityGovernor::AddFrame(double seconds) {
  // Written as a negated test so that NaN is refused along with zero and negative times.
  if (!(seconds > 0.0) || seconds > 0.25) return false;
  frames_[static_cast<size_t>(count_++)] = seconds;
  if (count_ < kWindow) return false;
  count_ = 0;
  std::array<double, kWindow> sorted = frames_;
  // Only the middle element needs to be in place. With 45 frames that is index 22, so a few long
  // frames in a window barely move the result.
  std::nth_element(sorted.begin(), sorted.begin() + kWindow / 2, sorted.end());
  const double median = sorted[kWindow / 2];
  if (windowsSinceDrop_ < kHoldAfterDrop) ++windowsSinceDrop_;

  // The bounds are 18 ms and 12 ms; a median between them keeps the tier and resets the fast
  // count.
  if (median > kSlow && tier_ < RenderQuality::kLowTier) {
    droppedFrom_ = tier_;
    ++tier_;
    windowsSinceDrop_ = 0;
    fastWindows_ = 0;
    return true;
  }
  if (median < kFast && tier_ > 0) {
    // The tier above was too slow a moment ago: stay put until the hold runs out.
    bool held = tier_ - 1 == droppedFrom_ && windowsSinceDrop_ < kHoldAfterDrop;
    if (!held && ++fastWindows_ >= kWindowsUp) {
      --tier_;
      fastWindows_ = 0;
      return true;
    }
    if (held) fastWindows_ = 0;
    return false;
  }
  fastWindows_ = 0;
  return false;
}

}  // namespace bs
