#include "game/core/GSF_SaveLoad.h"

#include "engine/log/Log.h"
#include "engine/store/DataDir.h"
#include "engine/store/Files.h"
#include "game/core/SaveData.h"

namespace game {

namespace {
// A save is about a hundred bytes; anything far bigger is not ours.
constexpr size_t kMaxSaveBytes = 64 * 1024;

// The data folder (by its generation) whose save file could not be read and is not to be
// written over: progress then lives in memory for the rest of the run.
int gKeepOffGeneration = -1;
std::string gKeepOffReason;

bool KeptOff() {
  return gKeepOffGeneration == bs::DataDir::generation();
}

void KeepOff(const std::string& reason) {
  gKeepOffGeneration = bs::DataDir::generation();
  gKeepOffReason = reason;
}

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
  // A second copy of the game: the first owns the save, and the folder said so at set-up.
  if (!bs::DataDir::Writable()) return false;
  if (KeptOff()) {
    bs::Log::Error("Progress not saved: " + path + " " + gKeepOffReason +
                   "; progress is kept for this run only");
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
  bs::files::ReadFailure failure = bs::files::ReadFailure::None;
  bool haveBytes = bs::files::ReadAll(path, kMaxSaveBytes, bytes, error, &failure);
  auto loaded = std::make_unique<SaveData>();
  if (haveBytes && SaveData::Deserialize(bytes, *loaded, error)) {
    SaveData::Instance = std::move(loaded);
    bs::Log::Info("Game Load Successful --> " + path);
    return;
  }
  CurrentOrFresh();
  // Out of reach for now (no permission, a folder or pipe in its place): the player's save may
  // be whole, so it is neither moved nor written over in this run.
  if (failure == bs::files::ReadFailure::Passing || failure == bs::files::ReadFailure::NotRegular) {
    KeepOff("could not be read and is left as it is");
    bs::Log::Error("The save file " + path + " cannot be read (" + error +
                   "); it is left as it is and progress is kept for this run only");
    return;
  }
  if (!bs::DataDir::Writable()) {
    bs::Log::Error("The save file " + path + " cannot be read (" + error +
                   "); a new game is played and not saved");
    return;
  }
  // The player's bytes are kept before anything replaces them; when even that fails, the file
  // is left alone and play goes on with the record in memory.
  std::string asideError, keptAs;
  if (!bs::files::KeepAside(path, haveBytes ? &bytes : nullptr, asideError, &keptAs)) {
    KeepOff("is damaged and could not be kept aside");
    bs::Log::Error("The save file " + path + " cannot be read (" + error + ") nor kept aside (" +
                   asideError + "); it is left as it is and progress is kept for this run only");
    return;
  }
  bs::Log::Error("The save file " + path + " cannot be read (" + error + "); it was kept as " +
                 keptAs + " and a new game was started");
  SaveProgress();
}

bool GSF_SaveLoad::DeleteProgress() {
  std::string path = GetSavePath();
  if (!bs::files::Exists(path)) return true;
  if (!bs::DataDir::Writable()) return false;
  std::string error;
  if (bs::files::Remove(path, error)) {
    // The player chose to start over: the file that was kept off is gone.
    gKeepOffGeneration = -1;
    return true;
  }
  bs::Log::Error("Progress not deleted (" + error + ")");
  return false;
}

}  // namespace game
