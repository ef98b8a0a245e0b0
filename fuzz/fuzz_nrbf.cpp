// The save file reader on arbitrary bytes: never crashes, and whatever it accepts reads back
// the same after a rewrite.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/Nrbf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string_view> members = {"Level", "Coins"};
  std::vector<int32_t> values;
  std::string error;
  if (!bs::nrbf::ReadInt32Class(bytes, "SaveData", members, values, error)) {
    if (error.empty() || !values.empty()) __builtin_trap();
    return 0;
  }
  if (values.size() != 2) __builtin_trap();
  std::string again =
      bs::nrbf::WriteInt32Class("L", "SaveData", {{"Level", values[0]}, {"Coins", values[1]}});
  std::vector<int32_t> back;
  if (!bs::nrbf::ReadInt32Class(again, "SaveData", members, back, error) || back != values)
    __builtin_trap();
  return 0;
}
