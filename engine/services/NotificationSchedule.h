// The reminders waiting to fire, as kept in notifications.json in the data folder. The file is
// outside data (anything may have written it), so the reader checks every byte it uses and
// skips what it cannot trust.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/services/Notifications.h"

namespace bs {

struct ScheduledNotification {
  int id = 0;
  std::string channelId;
  LocalNotification notification;
};

struct NotificationSchedule {
  static constexpr size_t kMaxBytes = 256 * 1024;
  static constexpr size_t kMaxEntries = 1024;
  static constexpr size_t kMaxText = 1024;

  int nextId = 1;
  std::vector<ScheduledNotification> entries;
};

// Reads a schedule. False (with the reason) when the bytes are not a schedule at all; entries
// that are damaged are left out and counted in `skipped`.
bool ParseNotificationSchedule(std::string_view bytes, NotificationSchedule& out,
                               std::string& error, int* skipped = nullptr);
std::string WriteNotificationSchedule(const NotificationSchedule& schedule);

}  // namespace bs
