// Our own kid-safe ad provider: it serves the game's house ads (its sites and machines), needs
// no network and tracks nobody. Loads finish after a settable delay of real time and can be told
// to fail or to have no fill, so every placement path can be seen in the window and in tests.
//
// It raises the events a network would (loaded, failed, paid, impression, clicked, opened,
// closed) from Poll. It does not draw: the game's house-ad view reads what is up (the full-screen
// ad and the visible banners) and draws it in the game's own art, and calls Close and Click.
//
// Rules for children: a full-screen ad can be closed once it has been up for kClosableAfter
// seconds and closes itself after kAutoCloseAfter; a click never leaves the game.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/AdProvider.h"

namespace bs {

class LocalAdProvider : public AdProvider {
 public:
  static constexpr double kClosableAfter = 5.0;
  static constexpr double kAutoCloseAfter = 15.0;
  static constexpr int kCreativeCount = 12;

  struct Settings {
    double loadDelay = 1.0;  // seconds of real time from a load request to its answer
    bool failLoads = false;  // every load answers with an internal error
    bool noFill = false;     // every load answers "No fill."
    bool failInitialize = false;
    bool canRequestAds = true;  // house ads need no personal data
  };
  Settings settings;

  LocalAdProvider();
  ~LocalAdProvider() override;

  void SetTestDeviceIds(const std::vector<std::string>& ids) override;
  void SetRaiseEventsOnMainThread(bool on) override;
  void Initialize(AdInitCallback done) override;
  bool CanRequestAds() const override;
  void GatherConsent(ConsentCallback done) override;
  void Load(AdKind kind, const std::string& unitId, AdLoadCallback done) override;
  std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, BannerSize size,
                                           BannerPosition position) override;
  void Poll(double unscaledDt) override;

  // The full-screen ad that is up, or nullptr.
  const FullScreenAd* showing() const;
  AdKind showingKind() const;
  // Which house creative an ad shows (0 .. kCreativeCount - 1), for the view's art.
  int showingCreative() const;
  double showingFor() const;  // seconds the ad has been up
  bool CanClose() const { return showing() && showingFor() >= kClosableAfter; }
  // The close button: closes the ad once CanClose; false before that.
  bool Close();
  // A tap on the ad's card: raises "clicked". Never leaves the game.
  void Click();

  struct VisibleBanner {
    BannerSize size;
    BannerPosition position;
    int creative;
  };
  // Banners that are shown and loaded, in creation order.
  std::vector<VisibleBanner> visibleBanners() const;

  // Internals shared with the ad objects.
  struct Impl;

 private:
  std::shared_ptr<Impl> impl_;
};

}  // namespace bs
