// The preference file reader on arbitrary text: never crashes, and accepts only the writer's
// own spelling of what it read. What is kept of a damaged file is written back as a good file
// holding exactly that, and a good file loses nothing to it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/store/PrefsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  bs::PrefMap values;
  std::string error;
  const bs::PrefMap kept = bs::SalvagePrefs(text);
  bs::PrefMap back;
  std::string backError;
  if (!bs::DecodePrefs(bs::EncodePrefs(kept), back, backError) || back != kept) __builtin_trap();
  if (!bs::DecodePrefs(text, values, error)) {
    if (error.empty() || !values.empty()) __builtin_trap();
    return 0;
  }
  if (bs::EncodePrefs(values) != text) __builtin_trap();
  if (kept != values) __builtin_trap();
  return 0;
}
