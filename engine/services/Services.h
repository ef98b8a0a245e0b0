// The device services game code reaches: ads, local notifications, links, HTTPS fetches,
// analytics and the wall clock. Each is an interface with a real backend (made on first use)
// and a recording backend for tests (RecordingServices.h); a test or a headless run installs
// the ones it wants with the setters.
//
// Everything here is used from the main thread. Asynchronous backends deliver their results
// from Poll, which the services pump (an engine system) runs at the start of every frame.
#pragma once

#include <memory>

#include "engine/services/AdProvider.h"
#include "engine/services/Analytics.h"
#include "engine/services/Https.h"
#include "engine/services/Links.h"
#include "engine/services/Notifications.h"

namespace bs {

// Wall-clock time in Unix seconds: notification fire times and ad expiry.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double Now() const = 0;
};

class Services {
 public:
  static AdProvider& Ads();
  static NotificationService& Notifications();
  static LinkOpener& Links();
  static HttpsClient& Https();
  static AnalyticsSink& AnalyticsOut();
  static Clock& WallClock();

  // Each setter replaces the backend (nullptr: the real one again, made on next use).
  static void SetAds(std::unique_ptr<AdProvider> p);
  static void SetNotifications(std::unique_ptr<NotificationService> p);
  static void SetLinks(std::unique_ptr<LinkOpener> p);
  static void SetHttps(std::unique_ptr<HttpsClient> p);
  static void SetAnalytics(std::unique_ptr<AnalyticsSink> p);
  static void SetClock(std::unique_ptr<Clock> p);

  // Runs every installed backend's Poll: what the pump does once a frame.
  static void PollAll(double unscaledDt);
  // Drops every backend (the real ones come back on next use).
  static void Reset();
};

}  // namespace bs
