// The two rewarded placements. The reward is granted when the ad's impression is counted, so a
// child who closes the ad early still gets it.
#pragma once

#include <memory>
#include <string>

#include "game/services/AdPlacement.h"

namespace game {

class RewardedVideo;

class RewardedAdBase : public AdPlacement {
 public:
  void Start() override;
  void OnDestroy() override;

  void LoadAd();
  void ShowAd(RewardedVideo* requester);
  void DestroyAd();

  bool loaded() const { return static_cast<bool>(ad_); }

 protected:
  RewardedAdBase(bs::AdKind kind, const char* label) : kind_(kind), label_(label) {}
  // What a show request that finds no ad does besides reloading.
  virtual void NotReady(RewardedVideo* requester) = 0;
  // The reward callback's log line.
  virtual std::string RewardLine(const bs::AdReward& r) const = 0;
  const std::string& label() const { return label_; }

 private:
  void Attach(const std::shared_ptr<bs::FullScreenAd>& ad);
  // "Rewarded ad" + rest, or "Rewarded interstitial ad" + rest.
  std::string Say(const char* rest) const { return label_ + rest; }
  // "rewarded ad", as it reads inside a sentence.
  std::string Lower() const {
    std::string s = label_;
    if (!s.empty()) s[0] = static_cast<char>(s[0] - 'A' + 'a');
    return s;
  }

  bs::AdKind kind_;
  std::string label_;
  std::shared_ptr<bs::FullScreenAd> ad_;
  bs::Handle<RewardedVideo> requester_;
};

}  // namespace game
