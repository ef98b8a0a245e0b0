// buildsite --save-info: the save file as the game sees it, for players, parents and support.
#include <cstdio>

#include "app/Commands.h"
#include "engine/store/DataDir.h"
#include "game/core/GSF_SaveLoad.h"
#include "game/core/GameInit.h"
#include "game/core/SaveData.h"

namespace app {

void ApplyDataDir(const Options& o) {
  if (!o.dataDir.empty()) bs::DataDir::Set(o.dataDir);
  // Set up now, so the log file opens before anything else happens.
  bs::DataDir::Path();
}

int RunSaveInfo(const Options&) {
  // The same step as a scene start, so a missing or damaged file is handled as in the game.
  game::EnsureGameInitialized();
  std::printf("Save file: %s\n", game::GSF_SaveLoad::GetSavePath().c_str());
  std::printf("Level: %d\n", game::SaveData::Instance->Level);
  std::printf("Coins: %d\n", game::SaveData::Instance->Coins);
  return 0;
}

}  // namespace app
