// Creates, loads, saves and deletes the save file "SavedGame.gd" in the data folder.
#pragma once

#include <string>

namespace game {

class GSF_SaveLoad {
 public:
  GSF_SaveLoad() = delete;

  static constexpr const char* kFileName = "SavedGame.gd";

  static std::string GetSavePath();
  // Writes SaveData::Instance whole, through a temporary file, so a crash leaves the old save
  // or the new one. False (logged) when it could not be written; the record stays in memory.
  static bool SaveProgress();
  // Makes the file's record SaveData::Instance, or writes the current one as a new save when
  // there is no file. A damaged file is kept as "SavedGame.gd.damaged.N" and replaced by the
  // current record, so SaveData::Instance is always usable afterwards. A file out of reach for
  // now (permission denied, not a regular file), or damaged and impossible to keep aside, is
  // left as it is: progress then stays in memory and no save of this run writes over it.
  static void LoadProgress();
  // Deletes the file if there is one; false (logged) when it is there but cannot be deleted.
  static bool DeleteProgress();
};

}  // namespace game
