#include "game/frontend/GSF_QuickStart.h"

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/data/Registry.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"

namespace game {

void GSF_QuickStart::Start() {
  bs::Time::SetTimeScale(1);
  bs::AudioListener::pause = false;
}

void GSF_QuickStart::LoadLevel(int level) {
  if (level < 1) {
    bs::Log::Warning("No level " + std::to_string(level) + " to start in the inspector !");
    return;
  }
  PrefKeys::SelectedMode.Set(mode);
  GameManager& gm = GameManager::Instance();
  gm.CurrentLevel = level;
  // The house spawns its own vehicle per level; the first one is the one a player owns.
  gm.CurrentPlayer = 0;
  bs::SceneManager::LoadScene("GamePlay");
}

BS_REGISTER_COMPONENT(GSF_QuickStart) {
  r.Field("mode", &GSF_QuickStart::mode);
  r.Op("LoadLevel", &GSF_QuickStart::LoadLevel);
}

}  // namespace game
