// Recording backends: every call a game component makes to a device service is kept for the
// test to read, and the test decides what the "device" answers and when. They live in the
// engine so that headless runs can use them too (no browser, no desktop pop-ups).
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/Services.h"

namespace bs {

// ---- Ads ----------------------------------------------------------------------------------

class RecordedAd : public FullScreenAd {
 public:
  RecordedAd(AdKind kind, std::string unit) : kind_(kind), unit_(std::move(unit)) {}
  AdKind kind() const override { return kind_; }
  const std::string& unitId() const override { return unit_; }
  std::string ResponseInfo() const override { return "recorded " + unit_; }
  bool CanShowAd() const override { return canShow && !destroyed; }
  void Show(std::function<void(const AdReward&)> reward) override {
    ++shows;
    onReward = std::move(reward);
  }
  void Destroy() override { destroyed = true; }

  bool canShow = true;
  bool destroyed = false;
  int shows = 0;
  std::function<void(const AdReward&)> onReward;

 private:
  AdKind kind_;
  std::string unit_;
};

class RecordedBanner : public BannerView {
 public:
  RecordedBanner(std::string unit, BannerSize size, BannerPosition position)
      : unit_(std::move(unit)), size_(size), position_(position) {}
  const std::string& unitId() const override { return unit_; }
  BannerSize size() const override { return size_; }
  BannerPosition position() const override { return position_; }
  void Load() override { ++loads; }
  void Show() override { shown = true; }
  void Hide() override { shown = false; }
  void Destroy() override {
    destroyed = true;
    shown = false;
  }
  bool visible() const override { return shown && !destroyed; }
  bool loaded() const override { return isLoaded; }
  std::string ResponseInfo() const override { return "recorded " + unit_; }

  // The test's side: the banner's load answers.
  void FinishLoad() {
    isLoaded = true;
    if (onLoaded) onLoaded();
  }
  void FailLoad(const AdError& e) {
    if (onLoadFailed) onLoadFailed(e);
  }

  int loads = 0;
  bool shown = false, destroyed = false, isLoaded = false;

 private:
  std::string unit_;
  BannerSize size_;
  BannerPosition position_;
};

class RecordingAdProvider : public AdProvider {
 public:
  struct LoadRequest {
    AdKind kind;
    std::string unitId;
    AdLoadCallback done;
    bool answered = false;
  };

  void SetTestDeviceIds(const std::vector<std::string>& ids) override { testDeviceIds = ids; }
  void SetRaiseEventsOnMainThread(bool on) override { raiseOnMainThread = on; }
  void Initialize(AdInitCallback done) override { initRequests.push_back(std::move(done)); }
  bool CanRequestAds() const override { return canRequestAds; }
  void GatherConsent(ConsentCallback done) override { consentRequests.push_back(std::move(done)); }
  void Load(AdKind kind, const std::string& unitId, AdLoadCallback done) override;
  std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, BannerSize size,
                                           BannerPosition position) override;
  void Poll(double) override {}

  // Loads of one kind, in request order.
  std::vector<LoadRequest*> Loads(AdKind kind);
  // The latest unanswered load of `kind`, or nullptr.
  LoadRequest* Pending(AdKind kind);
  // Answers a load with a fresh ad (returned), with an error, or with neither.
  std::shared_ptr<RecordedAd> Fill(LoadRequest* r);
  void Fail(LoadRequest* r, const AdError& e);
  void AnswerWithNothing(LoadRequest* r);
  // Answers the first initialisation request (nullptr status: it failed).
  void FinishInitialize(bool ok);

  std::vector<std::string> testDeviceIds;
  bool raiseOnMainThread = false;
  bool canRequestAds = true;
  std::vector<AdInitCallback> initRequests;
  std::vector<ConsentCallback> consentRequests;
  std::deque<LoadRequest> loads;
  std::vector<std::shared_ptr<RecordedBanner>> banners;
};

// ---- Notifications --------------------------------------------------------------------------

class RecordingNotifications : public NotificationService {
 public:
  struct Sent {
    LocalNotification notification;
    std::string channelId;
    int id;
  };
  void RegisterChannel(const NotificationChannel& c) override { channels.push_back(c); }
  int Send(const LocalNotification& n, const std::string& channelId) override {
    sent.push_back({n, channelId, ++lastId});
    return lastId;
  }
  void CancelAll() override { ++cancelAlls; }
  void Poll(double) override {}

  std::vector<NotificationChannel> channels;  // every registration, repeats included
  std::vector<Sent> sent;
  int cancelAlls = 0;
  int lastId = 0;
};

// ---- Links ----------------------------------------------------------------------------------

class RecordingLinks : public LinkOpener {
 public:
  std::vector<std::string> opened;  // addresses that passed the check
  bool answer = true;

 protected:
  bool OpenChecked(const std::string& url) override {
    opened.push_back(url);
    return answer;
  }
};

// ---- HTTPS ----------------------------------------------------------------------------------

class RecordingHttps : public HttpsClient {
 public:
  struct Fetch {
    std::shared_ptr<HttpsRequest> request;
    double timeoutSeconds;
  };
  std::shared_ptr<HttpsRequest> Get(const std::string& url, double timeoutSeconds) override;
  // Delivers the answers the test queued with Answer; with a responder set, every open fetch
  // is answered by it.
  void Poll() override;
  // Queues `r` as the answer to fetch `index`, delivered at the next Poll.
  void Answer(size_t index, HttpsResult r);
  size_t Open() const;

  std::function<HttpsResult(const std::string& url)> responder;
  std::vector<Fetch> fetches;

 private:
  std::vector<std::pair<size_t, HttpsResult>> queued_;
};

// ---- Analytics and clock ----------------------------------------------------------------------

class RecordingAnalytics : public AnalyticsSink {
 public:
  void Record(const AnalyticsEvent& e) override { events.push_back(e); }
  std::vector<AnalyticsEvent> events;
};

class ManualClock : public Clock {
 public:
  explicit ManualClock(double start = 1.7e9) : now(start) {}
  double Now() const override { return now; }
  double now;
};

// Installs a recording backend of each kind for its lifetime and gives the test typed access;
// the real backends come back afterwards.
class RecordingServices {
 public:
  RecordingServices();
  ~RecordingServices();
  RecordingServices(const RecordingServices&) = delete;

  RecordingAdProvider* ads;
  RecordingNotifications* notifications;
  RecordingLinks* links;
  RecordingHttps* https;
  RecordingAnalytics* analytics;
  ManualClock* clock;
};

}  // namespace bs
