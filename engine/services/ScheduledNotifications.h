// Local notifications on a desktop, which has no scheduler of its own: we keep the schedule in
// a file in the data folder and show each reminder when its time comes. A reminder that came
// due while the game was closed shows at the game's next start.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "engine/services/NotificationSchedule.h"
#include "engine/services/Notifications.h"

namespace bs {

// Puts a due reminder on the screen (the desktop's notification service).
class NotificationPresenter {
 public:
  virtual ~NotificationPresenter() = default;
  virtual void Show(const ScheduledNotification& n, const NotificationChannel* channel) = 0;
  // Takes down the reminders this game put on the screen.
  virtual void ClearShown() = 0;
  // Main thread, once a frame: reports what happened off it.
  virtual void Poll() {}
};

// The D-Bus presenter: org.freedesktop.Notifications on the session bus, called from a worker
// thread so a slow notification daemon never holds up a frame. A call the daemon has not
// answered within callTimeout is given up and reported.
std::unique_ptr<NotificationPresenter> MakeDbusNotificationPresenter(
    const std::string& appName, std::chrono::microseconds callTimeout = std::chrono::seconds(3));

class ScheduledNotifications : public NotificationService {
 public:
  ScheduledNotifications(std::string scheduleFile,
                         std::unique_ptr<NotificationPresenter> presenter);

  void RegisterChannel(const NotificationChannel& channel) override;
  int Send(const LocalNotification& n, const std::string& channelId) override;
  void CancelAll() override;
  void Poll(double unscaledDt) override;

  const NotificationSchedule& schedule() const { return schedule_; }

 private:
  void Load();
  void Save();
  void ShowDue();

  std::string file_;
  std::unique_ptr<NotificationPresenter> presenter_;
  NotificationSchedule schedule_;
  std::map<std::string, NotificationChannel> channels_;
  double sinceCheck_ = 0;
  bool checked_ = false;
};

}  // namespace bs
