// What a site means to the level controller: how many levels it has, the texts of its
// analytics events, the preference keys a win writes and the site's few rules of its own.
#pragma once

#include <optional>
#include <string>

#include "game/core/PrefKeys.h"
#include "game/core/Site.h"

namespace game {

struct LevelMode {
  Site site = Site::House;
  int playableLevels = 10;
  const char* title;        // start of every analytics event text
  const char* winTitle;     // the win event's title where the site spells it differently
  const char* loseTitle;    // the same for the loss event
  const char* winEnding;    // what follows the level number in the win event
  const IntPref* progress;  // null on the house: its progress is the save record's Level
  const IntPref* unlock;    // the next site of the chain; null on the last site
  const IntPref* certificate;
  bool certificateOnLastLevel;  // earned with the site's last level, not with the unlock
  bool hasHouseBase;            // a level record's h_Base shows the house base here
};

// The site's row of the table.
const LevelMode& ModeOf(Site site);
// The site of a stored number; null for a number outside 0 to 8.
const LevelMode* FindLevelMode(int mode);
// The row of the site chosen in the front end; null when the stored number names none.
const LevelMode* SelectedLevelMode();

// "{0:00}:{1:00}" of whole seconds: minutes and seconds, each at least two digits.
std::string FormatClock(int seconds);

}  // namespace game
