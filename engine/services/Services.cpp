/*
 * Holds one slot for each device service and fills it on first use, unless a setter has put
 * another backend there. Asking for a service whose results arrive through Poll also makes sure
 * the engine has the pump, which calls PollAll each frame. References handed out stay valid only
 * until that slot is set again or Reset is called.
 */
#include "engine/services/Services.h"

#include <chrono>

#include "engine/scene/Engine.h"
#include "engine/services/LocalAdProvider.h"
#include "engine/services/RealServices.h"
#include "engine/store/DataDir.h"
#include "engine/time/Time.h"

namespace bs {

namespace {

struct Installed {
  std::unique_ptr<AdProvider> ads;
  std::unique_ptr<NotificationService> notifications;
  std::unique_ptr<LinkOpener> links;
  std::unique_ptr<HttpsClient> https;
  std::unique_ptr<AnalyticsSink> analytics;
  std::unique_ptr<Clock> clock;
};
// A local static is built on first call, so services can be used during static initialisation of
// other code.
Installed& State() {
  static Installed s;
  return s;
}

// Runs the backends' Poll at the start of each frame, before any behaviour reads a result.
class ServicesPump : public EngineSystem {
 public:
  int Order() const override { return -1000; }
  void BeginFrame() override { Services::PollAll(Time::unscaledDeltaTime()); }
};

// The pump lives with the engine; a service first used in a new engine brings it along.
void EnsurePump() {
  if (Engine::Exists()) Engine::Get().GetSystem<ServicesPump>();
}

}  // namespace

// Fractional seconds on the same scale as a notification's fireTime, so the two compare directly.
double SystemClock::Now() const {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

AdProvider& Services::Ads() {
  EnsurePump();
  auto& p = State().ads;
  if (!p) p = std::make_unique<LocalAdProvider>();
  return *p;
}

// The first call reads the stored schedule from the data folder. Reminders that came due while the
// game was closed therefore wait until something asks for this service.
NotificationService& Services::Notifications() {
  EnsurePump();
  auto& p = State().notifications;
  if (!p) p = MakeDesktopNotifications("Build Site", DataDir::File("notifications.json"));
  return *p;
}

// No pump here, nor for analytics or the clock: PollAll has nothing to run for them.
LinkOpener& Services::Links() {
  auto& p = State().links;
  if (!p) p = MakeXdgLinkOpener();
  return *p;
}

HttpsClient& Services::Https() {
  EnsurePump();
  auto& p = State().https;
  if (!p) p = MakeCurlHttpsClient();
  return *p;
}

AnalyticsSink& Services::AnalyticsOut() {
  auto& p = State().analytics;
  if (!p) p = std::make_unique<JsonLinesAnalyticsSink>();
  return *p;
}

// Due reminders are judged by this clock, so installing a ManualClock lets a test move time
// forward without waiting.
Clock& Services::WallClock() {
  auto& p = State().clock;
  if (!p) p = std::make_unique<SystemClock>();
  return *p;
}

void Services::SetAds(std::unique_ptr<AdProvider> p) {
  State().ads = std::move(p);
}
void Services::SetNotifications(std::unique_ptr<NotificationService> p) {
  State().notifications = std::move(p);
}
void Services::SetLinks(std::unique_ptr<LinkOpener> p) {
  State().links = std::move(p);
}
void Services::SetHttps(std::unique_ptr<HttpsClient> p) {
  State().https = std::move(p);
}
void Services::SetAnalytics(std::unique_ptr<AnalyticsSink> p) {
  State().analytics = std::move(p);
}
void Services::SetClock(std::unique_ptr<Clock> p) {
  State().clock = std::move(p);
}

// Reads the slots directly instead of through the accessors, so polling never creates a backend
// nobody has asked for.
void Services::PollAll(double unscaledDt) {
  Installed& s = State();
  if (s.https) s.https->Poll();
  if (s.ads) s.ads->Poll(unscaledDt);
  if (s.notifications) s.notifications->Poll(unscaledDt);
}

void Services::Reset() {
  Installed& s = State();
  s.ads.reset();
  s.notifications.reset();
  s.links.reset();
  s.https.reset();
  s.analytics.reset();
  s.clock.reset();
}

}  // namespace bs
