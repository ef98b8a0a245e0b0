// Stands in for level selection until the front end exists: a button picks a house level and
// starts the game-play scene the way choosing a level on the site's level panel does.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class GSF_QuickStart : public bs::Behaviour {
  BS_COMPONENT(GSF_QuickStart)

 public:
  // Site written to "SelectedMode" (0 is the house).
  int mode = 0;

  // Stores the site and level `level` for the game-play scene and loads it. Levels below 1
  // are refused: the level controller reads element level - 1 of the site's table.
  void LoadLevel(int level);

  // A scene is entered running: a level left from its pause panel froze game time and sound.
  void Start() override;
};

}  // namespace game
