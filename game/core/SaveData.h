// The persisted record: the highest open house level and the coin balance.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace game {

class SaveData {
 public:
  // The loaded record; empty until the first game initialisation step of the process.
  static inline std::unique_ptr<SaveData> Instance;

  int Level = 1;
  int Coins = 0;

  // The code library named in every save file. Never change it: it is part of the file.
  static constexpr const char* kLibraryName =
      "BuildSite, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

  // The save file's bytes for this record, and their strict reader.
  std::string Serialize() const;
  static bool Deserialize(std::string_view bytes, SaveData& out, std::string& error);
};

}  // namespace game
