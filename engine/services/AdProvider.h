// The ad provider the game's placements talk to. On desktop this is our own house-ad provider
// (LocalAdProvider); a phone build plugs a network provider in behind the same interface.
//
// Every callback and event is delivered on the main thread, from the provider's Poll, which the
// services pump runs once a frame: placement code never needs a lock.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bs {

enum class AdKind { Interstitial, Rewarded, RewardedInterstitial, AppOpen };
enum class BannerSize { AnchoredAdaptiveFullWidth, MediumRectangle };
enum class BannerPosition { Top, BottomLeft };

const char* AdKindName(AdKind kind);

struct AdError {
  int code = 0;
  std::string message;
  // "Code: 3 Message: No fill." — the text the placements log after their fixed messages.
  std::string ToString() const;
};

// What an ad earned, as a network reports it (value in micros of the currency).
struct AdValue {
  long long valueMicros = 0;
  std::string currencyCode;
};

struct AdReward {
  double amount = 0;
  std::string type;
};

struct AdapterStatus {
  std::string name;
  std::string state;  // "Ready", "NotReady"
};

// The events a loaded ad raises. Unset handlers are skipped.
struct AdEvents {
  std::function<void(const AdValue&)> paid;
  std::function<void()> impression;
  std::function<void()> clicked;
  std::function<void()> opened;
  std::function<void()> closed;
  std::function<void(const AdError&)> failedToOpen;
};

// A loaded full-screen ad (interstitial, rewarded, rewarded interstitial, app open).
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;
  virtual AdKind kind() const = 0;
  virtual const std::string& unitId() const = 0;
  virtual std::string ResponseInfo() const = 0;
  // False once shown or destroyed: a full-screen ad shows once.
  virtual bool CanShowAd() const = 0;
  // Shows the ad; the rewarded kinds call `onReward` when the network grants the reward.
  virtual void Show(std::function<void(const AdReward&)> onReward = {}) = 0;
  virtual void Destroy() = 0;

  AdEvents events;
};

// A banner view: created hidden-or-shown by the caller, loaded, shown and hidden at will.
class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual const std::string& unitId() const = 0;
  virtual BannerSize size() const = 0;
  virtual BannerPosition position() const = 0;
  virtual void Load() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
  virtual bool visible() const = 0;
  virtual bool loaded() const = 0;
  virtual std::string ResponseInfo() const = 0;

  std::function<void()> onLoaded;
  std::function<void(const AdError&)> onLoadFailed;
  AdEvents events;
};

// A load's result: an ad, an error, or (a provider fault the placements report) neither.
using AdLoadCallback =
    std::function<void(std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error)>;
// Initialisation's result: the adapters' states, or nullptr when initialisation failed.
using AdInitCallback = std::function<void(const std::vector<AdapterStatus>* status)>;
// Consent gathering's result: an error, or nothing when consent is up to date.
using ConsentCallback = std::function<void(std::optional<AdError> error)>;

class AdProvider {
 public:
  virtual ~AdProvider() = default;

  virtual void SetTestDeviceIds(const std::vector<std::string>& ids) = 0;
  // Our providers always deliver on the main thread; a network provider honours the option.
  virtual void SetRaiseEventsOnMainThread(bool on) = 0;
  virtual void Initialize(AdInitCallback done) = 0;

  virtual bool CanRequestAds() const = 0;
  virtual void GatherConsent(ConsentCallback done) = 0;

  virtual void Load(AdKind kind, const std::string& unitId, AdLoadCallback done) = 0;
  virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, BannerSize size,
                                                   BannerPosition position) = 0;

  // Delivers what came due; `unscaledDt` is the frame's real time.
  virtual void Poll(double unscaledDt) = 0;
};

}  // namespace bs
