// What a site (the "SelectedMode" value) means to the level controller: how many levels it
// has, the texts of its analytics events and the preference keys a win writes.
#pragma once

#include <string>

#include "game/core/PrefKeys.h"

namespace game {

struct LevelMode {
  int mode = -1;
  int playableLevels = 10;
  const char* title;        // start of every analytics event text
  const char* winTitle;     // the win event's title where the site spells it differently
  const char* loseTitle;    // the same for the loss event
  const IntPref* progress;  // null on the house: its progress is the save record's Level
  const IntPref* unlock;    // the next site of the chain; null on the last site
  const IntPref* certificate;
};

constexpr int kModeCount = 9;

// The site of a mode number; null for a number outside 0 to 8.
const LevelMode* FindLevelMode(int mode);

// "{0:00}:{1:00}" of whole seconds: minutes and seconds, each at least two digits.
std::string FormatClock(int seconds);

}  // namespace game
