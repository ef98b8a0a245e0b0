// buildsite --save-loop: saves progress and preferences over and over through the game's own
// save code, printing each round once both are written. The kill run (tests/faults) ends it
// with SIGKILL at random moments and checks that every file reads back whole.
#include <cstdio>

#include "app/Commands.h"
#include "engine/store/DataDir.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/GSF_SaveLoad.h"
#include "game/core/GameInit.h"
#include "game/core/SaveData.h"

namespace app {

int RunSaveLoop(const Options& o) {
  if (!bs::DataDir::Writable()) {
    std::printf("not writable: %s\n", bs::DataDir::whyReadOnly().c_str());
    return 1;
  }
  game::EnsureGameInitialized();
  int round = game::SaveData::Instance->Coins;
  std::printf("ready %d %d\n", round, bs::PlayerPrefs::GetInt(kSaveLoopKey));
  std::fflush(stdout);
  for (long n = 0; o.saveLoopRounds <= 0 || n < o.saveLoopRounds; ++n) {
    ++round;
    game::SaveData::Instance->Coins = round;
    if (!game::GSF_SaveLoad::SaveProgress()) return 1;
    bs::PlayerPrefs::SetInt(kSaveLoopKey, round);
    if (!bs::PlayerPrefs::Save()) return 1;
    std::printf("saved %d\n", round);
    std::fflush(stdout);
  }
  return 0;
}

}  // namespace app
