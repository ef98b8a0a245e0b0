#include "game/core/GSF_SaveLoad.h"

#include "engine/log/Log.h"
#include "engine/store/DataDir.h"
#include "engine/store/Files.h"
#include "game/core/SaveData.h"

namespace game {

namespace {
// A save is about a hundred bytes; anything far bigger is not ours.
constexpr size_t kMaxSaveBytes = 64 * 1024;

SaveData& CurrentOrFresh() {
  if (!SaveData::Instance) SaveData::Instance = std::make_unique<SaveData>();
  return *SaveData::Instance;
}
}  // namespace

std::string GSF_SaveLoad::GetSavePath() {
  return bs::DataDir::File(kFileName);
}

bool GSF_SaveLoad::SaveProgress() {
  std::string path = GetSavePath();
  if (!SaveData::Instance) {
    bs::Log::Error("No save record to write to " + path);
    return false;
  }
  std::string error;
  if (!bs::files::WriteAtomically(path, SaveData::Instance->Serialize(), error)) {
    bs::Log::Error("Progress not saved (" + error + "); it is kept until the next save");
    return false;
  }
  return true;
}

void GSF_SaveLoad::LoadProgress() {
  std::string path = GetSavePath();
  if (!bs::files::Exists(path)) {
    bs::Log::Info("New Game Creation Successful --> " + path);
    CurrentOrFresh();
    SaveProgress();
    return;
  }
  std::string bytes, error;
  bool haveBytes = bs::files::ReadAll(path, kMaxSaveBytes, bytes, error);
  auto loaded = std::make_unique<SaveData>();
  if (haveBytes && SaveData::Deserialize(bytes, *loaded, error)) {
    SaveData::Instance = std::move(loaded);
    bs::Log::Info("Game Load Successful --> " + path);
    return;
  }
  // The player's bytes are kept before anything replaces them; when even that fails, the file
  // is left alone and play goes on with the record in memory.
  CurrentOrFresh();
  std::string asideError;
  if (!bs::files::KeepAside(path, haveBytes ? &bytes : nullptr, asideError)) {
    bs::Log::Error("The save file " + path + " cannot be read (" + error + ") nor kept aside (" +
                   asideError + "); it is left as it is and progress is not saved");
    return;
  }
  bs::Log::Error("The save file " + path + " cannot be read (" + error + "); it was kept as " +
                 path + ".damaged and a new game was started");
  SaveProgress();
}

bool GSF_SaveLoad::DeleteProgress() {
  std::string path = GetSavePath();
  if (!bs::files::Exists(path)) return true;
  std::string error;
  if (bs::files::Remove(path, error)) return true;
  bs::Log::Error("Progress not deleted (" + error + ")");
  return false;
}

}  // namespace game
