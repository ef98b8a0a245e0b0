#include "engine/services/ScheduledNotifications.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/services/RealServices.h"
#include "engine/services/Services.h"
#include "engine/store/DataDir.h"
#include "engine/store/Files.h"

namespace bs {

ScheduledNotifications::ScheduledNotifications(std::string scheduleFile,
                                               std::unique_ptr<NotificationPresenter> presenter)
    : file_(std::move(scheduleFile)), presenter_(std::move(presenter)) {
  Load();
}

void ScheduledNotifications::Load() {
  if (!files::Exists(file_)) return;
  std::string bytes, error;
  if (!files::ReadAll(file_, NotificationSchedule::kMaxBytes, bytes, error)) {
    Log::Warning("Notifications: cannot read " + file_ + ": " + error);
    return;
  }
  int skipped = 0;
  if (!ParseNotificationSchedule(bytes, schedule_, error, &skipped)) {
    // Keep the bytes for a look later, and start a fresh schedule beside them.
    Log::Warning("Notifications: " + file_ + " is damaged (" + error + "); starting afresh");
    std::string keepError;
    if (DataDir::MayWrite(file_)) files::KeepAside(file_, &bytes, keepError);
    schedule_ = {};
    return;
  }
  if (skipped > 0)
    Log::Warning("Notifications: left out " + std::to_string(skipped) + " damaged reminder(s) of " +
                 file_);
}

void ScheduledNotifications::Save() {
  std::string error;
  if (schedule_.entries.empty() && !files::Exists(file_)) return;
  // A second copy of the game leaves the reminders of the first alone, and a pipe or folder in
  // the file's place (refused when it was read) is not ours to replace.
  if (!DataDir::MayWrite(file_)) return;
  if (files::Exists(file_) && !files::IsRegularFile(file_)) return;
  if (!files::WriteAtomically(file_, WriteNotificationSchedule(schedule_), error))
    Log::Warning("Notifications: cannot keep the schedule in " + file_ + ": " + error);
}

void ScheduledNotifications::RegisterChannel(const NotificationChannel& channel) {
  channels_[channel.id] = channel;
}

int ScheduledNotifications::Send(const LocalNotification& n, const std::string& channelId) {
  ScheduledNotification s;
  s.id = schedule_.nextId++;
  s.channelId = channelId;
  s.notification = n;
  schedule_.entries.push_back(std::move(s));
  Save();
  return schedule_.entries.back().id;
}

void ScheduledNotifications::CancelAll() {
  schedule_.entries.clear();
  Save();
  if (presenter_) presenter_->ClearShown();
}

void ScheduledNotifications::ShowDue() {
  double now = Services::WallClock().Now();
  std::vector<ScheduledNotification> due;
  auto& list = schedule_.entries;
  for (auto it = list.begin(); it != list.end();) {
    if (it->notification.fireTime <= now) {
      due.push_back(std::move(*it));
      it = list.erase(it);
    } else {
      ++it;
    }
  }
  if (due.empty()) return;
  // Taken off the schedule before showing, so a crash cannot show them twice.
  Save();
  std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
    return a.notification.fireTime < b.notification.fireTime;
  });
  for (const auto& n : due) {
    auto ch = channels_.find(n.channelId);
    if (presenter_) presenter_->Show(n, ch == channels_.end() ? nullptr : &ch->second);
  }
}

void ScheduledNotifications::Poll(double unscaledDt) {
  if (presenter_) presenter_->Poll();
  // Reminders are minutes or hours apart: once a second is plenty.
  sinceCheck_ += unscaledDt;
  if (checked_ && sinceCheck_ < 1.0) return;
  checked_ = true;
  sinceCheck_ = 0;
  ShowDue();
}

std::unique_ptr<NotificationService> MakeDesktopNotifications(const std::string& appName,
                                                              const std::string& scheduleFile) {
  return std::make_unique<ScheduledNotifications>(scheduleFile,
                                                  MakeDbusNotificationPresenter(appName));
}

}  // namespace bs
