// The scenes the game ships, in build order. Index 0 is the consent screen and index 3 the
// game-play scene (vehicle selection loads it by that index). The start-up scene stands at
// index 0 and answers for the main menu and level selection too, so the level's menu buttons
// lead back to it and its Play button starts the house's level.
#include "app/Commands.h"
#include "engine/scene/Scene.h"

namespace app {

void InstallBuildList() {
  bs::SceneManager::SetBuildList({
      {"Startup", "scenes/Startup.json", nullptr},
      {"MainMenu", "scenes/Startup.json", nullptr},
      {"LevelSelection", "scenes/Startup.json", nullptr},
      {"GamePlay", "scenes/GamePlay.json", nullptr},
      // The machine yard: reached only with --scene Yard, never from the menus.
      {"Yard", "scenes/Yard.json", nullptr},
  });
}

}  // namespace app
