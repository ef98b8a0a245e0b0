// buildsite --save-info: the save file as the game sees it, for players, parents and support.
// It only reads: it creates no folder, moves no file and writes no log there.
#include <cstdio>
#include <string>

#include "app/Commands.h"
#include "engine/store/DataDir.h"
#include "engine/store/Files.h"
#include "game/core/GSF_SaveLoad.h"
#include "game/core/SaveData.h"

namespace app {

namespace {
// The same bound as the game's own reader: a save is about a hundred bytes.
constexpr size_t kMaxSaveBytes = 64 * 1024;
}  // namespace

void ApplyDataDir(const Options& o) {
  if (!o.dataDir.empty()) bs::DataDir::Set(o.dataDir);
  // Set up now, so the log file opens before anything else happens; a report that only reads
  // leaves the folder as it is.
  if (!o.saveInfo) bs::DataDir::Path();
}

int RunSaveInfo(const Options&) {
  std::string path = bs::DataDir::PathWithoutSetUp() + "/" + game::GSF_SaveLoad::kFileName;
  std::printf("Save file: %s\n", path.c_str());
  int status = 0;
  if (!bs::files::Exists(path)) {
    game::SaveData fresh;
    std::printf("No save yet: a new game starts at level %d with %d coins\n", fresh.Level,
                fresh.Coins);
  } else {
    std::string bytes, error;
    game::SaveData record;
    if (!bs::files::ReadAll(path, kMaxSaveBytes, bytes, error)) {
      std::printf("The save file cannot be read (%s)\n", error.c_str());
      status = 1;
    } else if (!game::SaveData::Deserialize(bytes, record, error)) {
      std::printf("The save file is damaged (%s)\n", error.c_str());
      status = 1;
    } else {
      std::printf("Level: %d\n", record.Level);
      std::printf("Coins: %d\n", record.Coins);
    }
  }
  for (const std::string& copy : bs::files::DamagedCopies(path))
    std::printf("Damaged copy kept: %s\n", copy.c_str());
  if (status != 0) std::printf("Nothing was changed.\n");
  return status;
}

}  // namespace app
