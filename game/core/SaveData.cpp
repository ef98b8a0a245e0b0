/*
 * Turns the record into save-file bytes and back; both directions must agree on the class and
 * field names.
 */
#include "game/core/SaveData.h"

#include "engine/store/Nrbf.h"

namespace game {

std::string SaveData::Serialize() const {
  return bs::nrbf::WriteInt32Class(kLibraryName, "SaveData", {{"Level", Level}, {"Coins", Coins}});
}

bool SaveData::Deserialize(std::string_view bytes, SaveData& out, std::string& error) {
  std::vector<int32_t> v;
  if (!bs::nrbf::ReadInt32Class(bytes, "SaveData", {"Level", "Coins"}, v, error)) return false;
  // Values follow the order of the names requested above; a failed read returns earlier and leaves
  // out untouched.
  out.Level = v[0];
  out.Coins = v[1];
  return true;
}

}  // namespace game
