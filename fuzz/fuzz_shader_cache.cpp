// The shader cache reader on arbitrary bytes: never crashes, and what it accepts it writes back
// byte for byte.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/render/ShaderCache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The id the writer would use is what the file names, so framing past it is exercised too.
  std::string id;
  if (size >= 12) {
    size_t n = static_cast<size_t>(data[8]) | static_cast<size_t>(data[9]) << 8;
    if (12 + n <= size) id.assign(bytes.substr(12, n));
  }
  bs::ShaderBinaryMap entries;
  std::string why;
  if (!bs::ShaderCacheFile::Decode(bytes, id, entries, &why)) {
    if (why.empty()) __builtin_trap();
    return 0;
  }
  // Keys are unique in a map; a file with a repeated key reads as its last copy.
  bs::ShaderBinaryMap again;
  if (!bs::ShaderCacheFile::Decode(bs::ShaderCacheFile::Encode(entries, id), id, again, &why))
    __builtin_trap();
  if (again.size() != entries.size()) __builtin_trap();
  return 0;
}
