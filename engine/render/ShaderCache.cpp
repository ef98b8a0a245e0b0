/*
 * Turns a map of shader binaries into one byte string and back. Encode writes with Put, and Decode
 * reads the same fields in the same order through Reader, so a change to one side needs the other
 * and a new kVersion. Hash also serves as the checksum of each entry.
 */
#include "engine/render/ShaderCache.h"

#include <algorithm>
#include <cstring>

namespace bs {

namespace {

// A bounds-checked cursor. Once a read runs short, ok stays false and later reads give zero or
// nothing, so Decode can check once after several reads.
struct Reader {
  std::string_view b;
  size_t at = 0;
  bool ok = true;
  uint64_t Get(int bytes) {
    if (!ok || b.size() - at < static_cast<size_t>(bytes)) {
      ok = false;
      return 0;
    }
    uint64_t v = 0;
    // Lowest byte first: 01 02 00 00 reads as 513. The uint8_t cast keeps bytes above 127 from
    // sign-extending over the higher ones.
    for (int i = 0; i < bytes; ++i)
      v |= static_cast<uint64_t>(static_cast<uint8_t>(b[at + static_cast<size_t>(i)])) << (8 * i);
    at += static_cast<size_t>(bytes);
    return v;
  }
  std::string_view Take(size_t n) {
    // Compares with what is left instead of adding n to at, which could overflow for a huge n.
    if (!ok || b.size() - at < n) {
      ok = false;
      return {};
    }
    std::string_view v = b.substr(at, n);
    at += n;
    return v;
  }
};

void Put(std::string& out, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

}  // namespace

uint64_t ShaderCacheFile::Hash(std::string_view text, uint64_t seed) {
  uint64_t h = seed;
  for (char c : text) {
    h ^= static_cast<uint8_t>(c);
    h *= 1099511628211ull;
  }
  return h;
}

// Adds to out without clearing it; an entry with the same key is overwritten.
bool ShaderCacheFile::Decode(std::string_view bytes, const std::string& driverId,
                             ShaderBinaryMap& out, std::string* why) {
  auto fail = [&](const char* reason) {
    if (why) *why = reason;
    return false;
  };
  if (bytes.size() > kMaxFileBytes) return fail("too large");
  Reader r{bytes};
  if (r.Take(4) != "BSPC" || !r.ok) return fail("not a shader cache");
  if (r.Get(4) != kVersion) return fail("written by another version of the game");
  uint64_t idLength = r.Get(4);
  if (!r.ok || idLength > 4096) return fail("damaged");
  if (r.Take(static_cast<size_t>(idLength)) != driverId) return fail("made by another driver");
  uint64_t count = r.Get(4);
  if (!r.ok || count > kMaxEntries) return fail("damaged");
  for (uint64_t i = 0; i < count; ++i) {
    uint64_t key = r.Get(8);
    uint32_t format = static_cast<uint32_t>(r.Get(4));
    uint64_t length = r.Get(4);
    std::string_view data = r.Take(static_cast<size_t>(length));
    uint64_t sum = r.Get(8);
    if (!r.ok || length == 0) return fail("damaged");
    if (sum != Hash(data)) return fail("damaged");
    // Stored only after the length and checksum hold, so a damaged entry never reaches out.
    ShaderBinary& e = out[key];
    e.format = format;
    e.bytes.assign(data.begin(), data.end());
  }
  // Leftover bytes count as damage, though the entries are already in out by then.
  if (r.at != bytes.size()) return fail("damaged");
  return true;
}

std::string ShaderCacheFile::Encode(const ShaderBinaryMap& entries, const std::string& driverId) {
  std::string out = "BSPC";
  Put(out, kVersion, 4);
  Put(out, driverId.size(), 4);
  out += driverId;
  // The count goes out before the entries, so the loop must write exactly n. The map runs in key
  // order: of 300 entries, the 256 with the lowest keys are kept.
  size_t n = std::min(entries.size(), kMaxEntries);
  Put(out, n, 4);
  size_t written = 0;
  for (const auto& [key, e] : entries) {
    if (written++ == n) break;
    Put(out, key, 8);
    Put(out, e.format, 4);
    Put(out, e.bytes.size(), 4);
    std::string_view data(reinterpret_cast<const char*>(e.bytes.data()), e.bytes.size());
    out += data;
    Put(out, Hash(data), 8);
  }
  return out;
}

}  // namespace bs
