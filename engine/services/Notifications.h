// The device's local-notification service: channels, notifications with a fire time, cancel
// all. Fire times are wall-clock seconds (Unix time) from the services clock, so a reminder set
// for tomorrow means tomorrow whether or not the game is running.
#pragma once

#include <string>
#include <vector>

namespace bs {

struct NotificationChannel {
  std::string id;
  std::string name;
  int importance = 3;  // 4 is "high"
  std::string description;
};

struct LocalNotification {
  std::string title;
  std::string text;
  double fireTime = 0;  // Unix seconds
  std::string largeIcon;
};

class NotificationService {
 public:
  virtual ~NotificationService() = default;
  // Registering a channel again with the same id replaces it.
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Schedules `n` on `channelId`; returns the notification's id.
  virtual int Send(const LocalNotification& n, const std::string& channelId) = 0;
  // Cancels every scheduled notification and clears the shown ones.
  virtual void CancelAll() = 0;
  // Shows what came due (main thread, once a frame).
  virtual void Poll(double unscaledDt) = 0;
};

}  // namespace bs
