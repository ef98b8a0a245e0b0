#include "game/core/GameInit.h"

#include <memory>

#include "game/core/GSF_SaveLoad.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"
#include "game/core/Settings.h"

namespace game {

bool EnsureGameInitialized() {
  // The sliders may have moved in another scene (or another run): every scene starts with them.
  settings::Apply();
  if (GameManager::Instance().Initialized) return false;
  InitializeGame();
  return true;
}

void InitializeGame() {
  SaveData::Instance = std::make_unique<SaveData>();
  GSF_SaveLoad::LoadProgress();
  GameManager::Instance().Initialized = true;
}

void ResetProgress() {
  SaveData::Instance.reset();
  bool deleted = GSF_SaveLoad::DeleteProgress();
  SaveData::Instance = std::make_unique<SaveData>();
  // A file that would not go away must not be loaded back: the fresh record replaces it.
  if (deleted)
    GSF_SaveLoad::LoadProgress();
  else
    GSF_SaveLoad::SaveProgress();
}

}  // namespace game
