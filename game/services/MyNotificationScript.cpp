/*
 * Turns a list of reminders into local notifications whenever the game is paused into the
 * background. Awake keeps a single instance, Start makes it outlive its scene, and
 * OnApplicationPause sends each entry through TriggerNotifcation, which works out the channel and
 * the time to fire.
 */
#include "game/services/MyNotificationScript.h"

#include <charconv>

#include "engine/data/Registry.h"
#include "engine/scene/Engine.h"
#include "engine/services/Services.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneSingleton.h"

namespace game {

namespace {
constexpr const char* kProductName = "Build Site";
}

std::string MyNotificationScript::ChannelId(double hours) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, hours);  // shortest form that reads back
  // to_chars writes no terminating zero, so the end pointer sets the length; 24.0 gives "24".
  return std::string(buf, res.ptr);
}

// One per process: a scene that holds the reminders and is opened again brings a copy, which
// goes at once, so a trip to the background schedules each reminder once.
void MyNotificationScript::Awake() {
  if (MyNotificationScript* first = SceneSingleton<MyNotificationScript>::Cached();
      first && first != this) {
    gameObject()->SetActive(false);
    bs::Destroy(gameObject());
    return;
  }
  // Reached only by the first instance, so a copy never takes its place.
  SceneSingleton<MyNotificationScript>::Set(this);
}

void MyNotificationScript::Start() {
  // The loop is bounded by the array's 13 slots, so kSimlieEmoji needs at least that many entries.
  for (size_t i = 0; i < SmiliesStr.size(); ++i) SmiliesStr[i] = kSimlieEmoji[i];
  GameName = kProductName;
  bs::DontDestroyOnLoad(gameObject());
}

void MyNotificationScript::OnApplicationPause(bool paused) {
  // Coming back to the foreground schedules nothing.
  if (!paused || !triggerCustomNotification) return;
  PrefKeys::isFirstTime1.Set(1);
  for (const NotifParam& n : notification)
    TriggerNotifcation(n.titleTxt, n.notificationTxt, n.hours);
}

void MyNotificationScript::TriggerNotifcation(const std::string& title,
                                              const std::string& Notiftext, double hours) {
  bs::NotificationService& service = bs::Services::Notifications();
  // The channel depends on the hours alone, so two reminders with the same delay share one.
  std::string channel = ChannelId(hours);
  service.RegisterChannel({channel, "Default Channel", 4, "Generic notifications"});
  bs::LocalNotification n;
  n.title = title;
  n.text = Notiftext;
  double now = bs::Services::WallClock().Now();
  // Fire times are in wall-clock seconds: 1.5 hours is now + 5400, or now + 15 in testing.
  n.fireTime = now + (inTesting ? kTestingDelaySeconds : hours * 3600.0);
  n.largeIcon = "icon_0";
  service.Send(n, channel);
}

void MyNotificationScript::CancelAll() {
  bs::Services::Notifications().CancelAll();
}

BS_REGISTER_COMPONENT(MyNotificationScript) {
  r.Field("inTesting", &MyNotificationScript::inTesting);
  r.Field("triggerCustomNotification", &MyNotificationScript::triggerCustomNotification);
  r.Field("GameName", &MyNotificationScript::GameName);
  r.Field("notification", &MyNotificationScript::notification);
  r.Op("CancelAll", &MyNotificationScript::CancelAll);
}

}  // namespace game
