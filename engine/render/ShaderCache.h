// Compiled shader programs kept across runs, in "shader-cache.bin" in the data folder. The GL
// driver hands out a program's binary after linking; giving it back at the next start skips the
// compile, which is most of the first frame's cost on a software driver.
//
// The file is outside input like any other: it is read defensively (sizes bounded, every entry
// checksummed), a file written by another driver or version of the game is dropped whole, and a
// binary the driver refuses at load time is compiled from source again.
//
// Layout (little endian): "BSPC", u32 format version, u32 driver-id length, driver id,
// u32 entry count; each entry: u64 source hash, u32 binary format, u32 length, the bytes,
// u64 checksum of the bytes.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bs {

struct ShaderBinary {
  uint32_t format = 0;
  std::vector<uint8_t> bytes;
};

using ShaderBinaryMap = std::map<uint64_t, ShaderBinary>;

struct ShaderCacheFile {
  static constexpr const char* kFileName = "shader-cache.bin";
  static constexpr uint32_t kVersion = 1;
  static constexpr size_t kMaxFileBytes = 16u << 20;
  static constexpr size_t kMaxEntries = 256;

  // Reads the cache written for `driverId`. False, with the reason in *why, when the file is
  // damaged or belongs to another driver; entries read before a damaged one are kept.
  static bool Decode(std::string_view bytes, const std::string& driverId, ShaderBinaryMap& out,
                     std::string* why);
  static std::string Encode(const ShaderBinaryMap& entries, const std::string& driverId);
  // The key of a program: its sources and the variant's defines.
  static uint64_t Hash(std::string_view text, uint64_t seed = 1469598103934665603ull);
};

}  // namespace bs
