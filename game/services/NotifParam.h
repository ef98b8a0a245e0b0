// One reminder: its smiley, how many hours after the game goes to the background it fires, and
// its title and text.
#pragma once

#include <string>

#include "game/services/Simlies.h"

namespace game {

struct NotifParam {
  Simlies smily = Simlies::smilie;
  double hours = 24;
  std::string titleTxt;
  std::string notificationTxt;
};

}  // namespace game
