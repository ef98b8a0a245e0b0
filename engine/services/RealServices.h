// The real backends, for the program and for tests that exercise them on purpose. Their
// libraries (libcurl, sd-bus) stay inside engine/services/detail.
#pragma once

#include <memory>
#include <string>

#include "engine/services/Services.h"

namespace bs {

struct HttpsOptions {
  // A CA bundle to trust instead of the system's (a test's own certificate authority).
  std::string caFile;
  int maxRedirects = 3;
};
std::unique_ptr<HttpsClient> MakeCurlHttpsClient(HttpsOptions options = {});

// Desktop notifications through the freedesktop notification service on the session bus. The
// schedule is kept in `scheduleFile` (normally notifications.json in the data folder), so
// reminders that came due while the game was closed show at its next start.
std::unique_ptr<NotificationService> MakeDesktopNotifications(const std::string& appName,
                                                              const std::string& scheduleFile);

// Hands https links to xdg-open as a single argument (posix_spawn, no shell).
std::unique_ptr<LinkOpener> MakeXdgLinkOpener();

class SystemClock : public Clock {
 public:
  double Now() const override;
};

}  // namespace bs
