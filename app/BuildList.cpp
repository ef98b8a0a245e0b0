// The scenes the game ships, in build order. The start runs through indices 0 and 1 (the
// consent screen, then the title hand-over that opens the menu); the game-play scene is loaded
// by its index 3 from the garage, and by name from everywhere else.
#include "app/Commands.h"
#include "engine/scene/Scene.h"

namespace app {

void InstallBuildList() {
  bs::SceneManager::SetBuildList({
      {"Consent", "scenes/Consent.json", nullptr},
      {"Startup", "scenes/Startup.json", nullptr},
      {"MainMenu", "scenes/MainMenu.json", nullptr},
      {"GamePlay", "scenes/GamePlay.json", nullptr},
      {"LevelSelection", "scenes/LevelSelection.json", nullptr},
      {"PlayerSelection", "scenes/PlayerSelection.json", nullptr},
      // The machine yard: reached only with --scene Yard, never from the menus.
      {"Yard", "scenes/Yard.json", nullptr},
  });
}

}  // namespace app
