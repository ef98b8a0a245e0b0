// The scenes the game ships, in build order. Index 0 is the consent screen and index 3 the
// game-play scene once the front end exists; until then the start-up placeholder stands first.
#include "app/Commands.h"
#include "engine/scene/Scene.h"

namespace app {

void InstallBuildList() {
  bs::SceneManager::SetBuildList({
      {"Startup", "scenes/Startup.json", nullptr},
  });
}

}  // namespace app
