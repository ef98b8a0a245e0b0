// The scenes the game ships, in build order. Index 0 is the consent screen and index 3 the
// game-play scene once the front end exists; until then the start-up placeholder stands first.
#include <filesystem>

#include "app/Commands.h"
#include "engine/data/SceneFile.h"
#include "engine/scene/Scene.h"

namespace app {

void InstallBuildList() {
  std::vector<bs::SceneEntry> scenes = {
      {"Startup", "scenes/Startup.json", nullptr},
  };
  // The game-play scene joins the list once the content folder holds one (the level tests
  // point the content folder at their fixture).
  std::error_code ec;
  if (std::filesystem::exists(bs::ContentPath("scenes/GamePlay.json"), ec))
    scenes.push_back({"GamePlay", "scenes/GamePlay.json", nullptr});
  bs::SceneManager::SetBuildList(std::move(scenes));
}

}  // namespace app
