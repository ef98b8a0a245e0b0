/*
 * Turns ad kinds and errors into plain text; a kind outside the enum falls through the switch and
 * reads as "Interstitial".
 */
#include "engine/services/AdProvider.h"

namespace bs {

const char* AdKindName(AdKind kind) {
  switch (kind) {
    case AdKind::Interstitial:
      return "Interstitial";
    case AdKind::Rewarded:
      return "Rewarded";
    case AdKind::RewardedInterstitial:
      return "RewardedInterstitial";
    case AdKind::AppOpen:
      return "AppOpen";
  }
  return "Interstitial";
}

std::string AdError::ToString() const {
  return "Code: " + std::to_string(code) + " Message: " + message;
}

}  // namespace bs
