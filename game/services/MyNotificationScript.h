// Reminders for later: each time the game goes to the background, the whole set of reminders
// is scheduled with the device's local-notification service.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/services/NotifParam.h"

namespace game {

class MyNotificationScript : public bs::Behaviour {
  BS_COMPONENT(MyNotificationScript)

 public:
  static constexpr double kTestingDelaySeconds = 15;

  // Fire every reminder 15 s after scheduling instead of after its hours.
  bool inTesting = false;
  bool triggerCustomNotification = true;
  std::array<std::string, 13> SmiliesStr;
  std::string GameName;
  std::vector<NotifParam> notification;

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

  void TriggerNotifcation(const std::string& title, const std::string& Notiftext, double hours);
  void CancelAll();

  // The channel id of a reminder `hours` ahead: the number as the device writes it ("24",
  // "1.5").
  static std::string ChannelId(double hours);
};

}  // namespace game
