/*
 * Turns a flat list of named 32-bit integers into a binary record stream and back. The writer
 * appends its records to one string in a fixed order. The reader walks the bytes once with a
 * cursor that keeps its position and the first error, and stops at the first step that fails.
 * Names are matched as they are read, and a small index table then carries each value from stream
 * order to the order the caller asked for. Library ids are collected on the way, because the class
 * must name a library already declared.
 */
#include "engine/store/Nrbf.h"

#include <cstring>
#include <set>

namespace bs::nrbf {

namespace {

// Record types of the format that matter here.
constexpr uint8_t kSerializedStreamHeader = 0x00;
constexpr uint8_t kClassWithId = 0x01;
constexpr uint8_t kSystemClassWithMembers = 0x02;
constexpr uint8_t kClassWithMembers = 0x03;
constexpr uint8_t kSystemClassWithMembersAndTypes = 0x04;
constexpr uint8_t kClassWithMembersAndTypes = 0x05;
constexpr uint8_t kMemberPrimitiveTyped = 0x08;
constexpr uint8_t kMessageEnd = 0x0B;
constexpr uint8_t kBinaryLibrary = 0x0C;

constexpr uint8_t kBinaryTypePrimitive = 0x00;
constexpr uint8_t kPrimitiveInt32 = 0x08;

// Low byte first. The unsigned copy keeps the shifts free of sign bits: 1 becomes 01 00 00 00 and
// -1 becomes FF FF FF FF.
void PutI32(std::string& out, int32_t v) {
  uint32_t u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
}

// The length goes first, seven bits per byte with the low group leading, and the top bit set on
// each byte but the last. A length of 300 gives AC 02: 300 & 0x7F is 0x2C, plus 0x80, then 300 >>
// 7 is 2.
void PutString(std::string& out, std::string_view s) {
  uint32_t n = static_cast<uint32_t>(s.size());
  while (n >= 0x80) {
    out.push_back(static_cast<char>((n & 0x7F) | 0x80));
    n >>= 7;
  }
  out.push_back(static_cast<char>(n));
  out.append(s);
}

// Decodes each sequence to its code point, because the lead and continuation bits alone would let
// overlong forms and surrogates through. An empty string is valid.
bool ValidUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    int len;
    uint32_t cp;
    if ((c & 0xE0) == 0xC0) {
      len = 2;
      cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      len = 3;
      cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      len = 4;
      cp = c & 0x07;
    } else {
      return false;
    }
    // Checked before the loop below reads s[i + k]; i is below the size here, so the subtraction
    // cannot wrap.
    if (s.size() - i < static_cast<size_t>(len)) return false;
    for (int k = 1; k < len; ++k) {
      unsigned char d = static_cast<unsigned char>(s[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    // Indexed by sequence length: the smallest code point that needs that many bytes. C0 80
    // decodes to 0, below 0x80, and is refused as overlong; ED A0 80 decodes to 0xD800, a
    // surrogate.
    static const uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += static_cast<size_t>(len);
  }
  return true;
}

// Cursor over a byte view it does not own, so the bytes must outlive it. pos_ never passes the
// end, which keeps `b_.size() - pos_` from wrapping.
class Reader {
 public:
  explicit Reader(std::string_view b) : b_(b) {}

  size_t pos() const { return pos_; }
  bool atEnd() const { return pos_ == b_.size(); }
  const std::string& error() const { return error_; }

  bool Fail(const std::string& why) { return FailAt(pos_, why); }
  // For a record type byte that was just read: the fault is at its own offset.
  bool FailType(const std::string& why) { return FailAt(pos_ - 1, why); }
  // Returns false so that a caller can fail and return in one expression. The first message wins;
  // later calls leave it alone.
  bool FailAt(size_t at, const std::string& why) {
    if (error_.empty()) error_ = "at byte " + std::to_string(at) + ": " + why;
    return false;
  }

  bool Byte(uint8_t& v, const char* what) {
    if (b_.size() - pos_ < 1) return Fail(std::string("stream ends before ") + what);
    v = static_cast<uint8_t>(b_[pos_++]);
    return true;
  }

  bool I32(int32_t& v, const char* what) {
    if (b_.size() - pos_ < 4) return Fail(std::string("stream ends before ") + what);
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
      u |= static_cast<uint32_t>(static_cast<uint8_t>(b_[pos_ + i])) << (8 * i);
    pos_ += 4;
    v = static_cast<int32_t>(u);
    return true;
  }

  // A length-prefixed string: the length in 7-bit groups, low group first, at most five
  // bytes and at most 2^31 - 1, then that many bytes of UTF-8.
  bool String(std::string& out, const char* what) {
    uint32_t len = 0;
    for (int i = 0;; ++i) {
      uint8_t c = 0;
      if (!Byte(c, what)) return false;
      // Four groups fill 28 bits, so the fifth byte may add three more: 0x07 at most. That bound
      // also refuses a set continuation bit, so the loop ends here at the latest.
      if (i == 4) {
        if (c > 0x07) return Fail(std::string("length of ") + what + " out of range");
        len |= static_cast<uint32_t>(c) << 28;
        break;
      }
      len |= static_cast<uint32_t>(c & 0x7F) << (7 * i);
      if (!(c & 0x80)) break;
    }
    // Comparing with the bytes left, instead of adding len to pos_, leaves no sum that could
    // overflow.
    if (len > b_.size() - pos_)
      return Fail(std::string("length of ") + what + " runs past the end");
    std::string_view s = b_.substr(pos_, len);
    if (!ValidUtf8(s)) return Fail(std::string(what) + " is not UTF-8");
    out.assign(s);
    pos_ += len;
    return true;
  }

 private:
  std::string_view b_;
  size_t pos_ = 0;
  std::string error_;
};

// Names from the stream go into log lines: short, and without control characters.
std::string Quoted(const std::string& s) {
  constexpr size_t kShown = 64;
  std::string shown = s.size() > kShown ? s.substr(0, kShown) + "..." : s;
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  return "\"" + shown + "\"";
}

// The name is read to check its form and move past it, then dropped; what counts later is the id,
// which the class record must refer to.
bool ReadLibrary(Reader& r, std::set<int32_t>& libraries) {
  int32_t id = 0;
  std::string name;
  if (!r.I32(id, "the library id") || !r.String(name, "the library name")) return false;
  if (!libraries.insert(id).second)
    return r.Fail("library id " + std::to_string(id) + " used twice");
  return true;
}

}  // namespace

std::string WriteInt32Class(std::string_view libraryName, std::string_view className,
                            const std::vector<Int32Member>& members) {
  // Objects and libraries draw on one set of ids, so these two must differ: ReadInt32Class refuses
  // an object id that a library already took.
  constexpr int32_t kRootId = 1, kLibraryId = 2;
  std::string out;
  out.reserve(64 + libraryName.size() + className.size() + members.size() * 16);
  out.push_back(static_cast<char>(kSerializedStreamHeader));
  PutI32(out, kRootId);
  PutI32(out, -1);  // no header array
  PutI32(out, 1);
  PutI32(out, 0);

  out.push_back(static_cast<char>(kBinaryLibrary));
  PutI32(out, kLibraryId);
  PutString(out, libraryName);

  out.push_back(static_cast<char>(kClassWithMembersAndTypes));
  PutI32(out, kRootId);
  PutString(out, className);
  PutI32(out, static_cast<int32_t>(members.size()));
  // Names, type bytes and primitive types are three separate runs, not one group per member. For
  // two members: both names, 00 00, then 08 08.
  for (const auto& m : members) PutString(out, m.name);
  for (size_t i = 0; i < members.size(); ++i)
    out.push_back(static_cast<char>(kBinaryTypePrimitive));
  for (size_t i = 0; i < members.size(); ++i) out.push_back(static_cast<char>(kPrimitiveInt32));
  PutI32(out, kLibraryId);

  for (const auto& m : members) PutI32(out, m.value);
  out.push_back(static_cast<char>(kMessageEnd));
  return out;
}

// Succeeds only when the whole stream fits. `values` comes back empty on failure, and `error` is
// set only then. `memberNames` must hold distinct names: the search below stops at the first
// match, so a repeated one could never be filled.
bool ReadInt32Class(std::string_view bytes, std::string_view className,
                    const std::vector<std::string_view>& memberNames, std::vector<int32_t>& values,
                    std::string& error) {
  Reader r(bytes);
  auto done = [&](bool ok) {
    if (!ok) {
      error = r.error().empty() ? "malformed stream" : r.error();
      values.clear();
    }
    return ok;
  };

  uint8_t type = 0;
  int32_t rootId = 0, headerId = 0, major = 0, minor = 0;
  if (!r.Byte(type, "the header")) return done(false);
  if (type != kSerializedStreamHeader) return done(r.FailType("not an MS-NRBF stream"));
  if (!r.I32(rootId, "the root id") || !r.I32(headerId, "the header id") ||
      !r.I32(major, "the version") || !r.I32(minor, "the version"))
    return done(false);
  // The type byte and four numbers are already consumed, so this error names byte 17 (1 + 4 * 4),
  // the first one after the header.
  if (major != 1 || minor != 0)
    return done(
        r.Fail("unsupported version " + std::to_string(major) + "." + std::to_string(minor)));
  if (rootId == 0) return done(r.Fail("the header names no root object"));

  std::set<int32_t> libraries;
  // Leaves with `type` holding the first byte that does not start a library record; the checks
  // below judge that byte.
  for (;;) {
    if (!r.Byte(type, "the root object")) return done(false);
    if (type != kBinaryLibrary) break;
    if (!ReadLibrary(r, libraries)) return done(false);
  }
  if (type == kSystemClassWithMembers || type == kSystemClassWithMembersAndTypes)
    return done(r.FailType("the root object is a system class, not a saved record"));
  if (type == kClassWithId)
    return done(r.FailType("the root object refers to a class that the stream never described"));
  if (type != kClassWithMembersAndTypes && type != kClassWithMembers)
    return done(r.FailType("expected the root object, found record type " + std::to_string(type)));
  const bool typed = type == kClassWithMembersAndTypes;

  int32_t objectId = 0, count = 0;
  std::string name;
  if (!r.I32(objectId, "the object id") || !r.String(name, "the class name")) return done(false);
  if (objectId != rootId)
    return done(r.Fail("the first object (id " + std::to_string(objectId) +
                       ") is not the root (id " + std::to_string(rootId) + ")"));
  if (libraries.count(objectId)) return done(r.Fail("the object id is also a library id"));
  if (name != className)
    return done(r.Fail("the root object is of class " + Quoted(name) + ", not \"" +
                       std::string(className) + "\""));
  if (!r.I32(count, "the member count")) return done(false);
  // Compared before any per-member work. The tables below are sized from `memberNames`, never from
  // the stream's count, so a huge or negative count allocates nothing.
  if (count != static_cast<int32_t>(memberNames.size()))
    return done(r.Fail("class " + Quoted(name) + " has " + std::to_string(count) +
                       " members, expected " + std::to_string(memberNames.size())));

  // Where each member of the stream goes in `values`.
  std::vector<size_t> slot(memberNames.size());
  std::vector<bool> seen(memberNames.size(), false);
  for (size_t i = 0; i < memberNames.size(); ++i) {
    std::string member;
    if (!r.String(member, "a member name")) return done(false);
    size_t k = 0;
    while (k < memberNames.size() && memberNames[k] != member) ++k;
    if (k == memberNames.size()) return done(r.Fail("unexpected member " + Quoted(member)));
    // With the count equal, no unknown name and no repeat, each expected name must have turned up
    // once, so missing ones need no check of their own.
    if (seen[k]) return done(r.Fail("member " + Quoted(member) + " appears twice"));
    seen[k] = true;
    // For `memberNames` {"a", "b"} and a stream that lists b, then a, `slot` becomes {1, 0}: the
    // first value read goes to values[1].
    slot[i] = k;
  }

  if (typed) {
    for (size_t i = 0; i < memberNames.size(); ++i) {
      uint8_t bt = 0;
      if (!r.Byte(bt, "a member type")) return done(false);
      if (bt != kBinaryTypePrimitive)
        return done(r.Fail("member " + Quoted(std::string(memberNames[slot[i]])) +
                           " is not of a primitive type"));
    }
    for (size_t i = 0; i < memberNames.size(); ++i) {
      uint8_t pt = 0;
      if (!r.Byte(pt, "a member's primitive type")) return done(false);
      if (pt != kPrimitiveInt32)
        return done(
            r.Fail("member " + Quoted(std::string(memberNames[slot[i]])) + " is not an Int32"));
    }
  }
  int32_t libraryId = 0;
  if (!r.I32(libraryId, "the class's library id")) return done(false);
  // Libraries read before the class count here; one declared later, among untyped values, comes
  // too late for this check.
  if (!libraries.count(libraryId))
    return done(r.Fail("the class names library id " + std::to_string(libraryId) +
                       ", which no library record declared"));

  values.assign(memberNames.size(), 0);
  for (size_t i = 0; i < memberNames.size(); ++i) {
    if (!typed) {
      // Without type information every value is a record of its own, which library records
      // may precede.
      for (;;) {
        if (!r.Byte(type, "a member value")) return done(false);
        if (type != kBinaryLibrary) break;
        if (!ReadLibrary(r, libraries)) return done(false);
      }
      uint8_t pt = 0;
      // An untyped value is 08 08 and four bytes: the record type, the Int32 type, then the
      // number.
      if (type != kMemberPrimitiveTyped)
        return done(r.FailType("member " + Quoted(std::string(memberNames[slot[i]])) +
                               " holds no primitive value"));
      if (!r.Byte(pt, "a member's primitive type")) return done(false);
      if (pt != kPrimitiveInt32)
        return done(
            r.Fail("member " + Quoted(std::string(memberNames[slot[i]])) + " is not an Int32"));
    }
    if (!r.I32(values[slot[i]], "a member value")) return done(false);
  }

  if (!r.Byte(type, "the message end")) return done(false);
  if (type != kMessageEnd)
    return done(r.FailType("expected the message end, found record type " + std::to_string(type)));
  // The message end must be the last byte, so a valid record with anything appended is refused.
  if (!r.atEnd()) return done(r.Fail("bytes after the message end"));
  return done(true);
}

}  // namespace bs::nrbf
