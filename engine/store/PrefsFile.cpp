/*
 * Converts the preference map to text and back, one value per line between a header and a closing
 * count. Keys and strings are escaped so that a blank or a line break can only be a separator.
 * DecodePrefs is strict: it takes just the spelling EncodePrefs writes and gives up the whole map
 * at the first fault. SalvagePrefs shares its line parser but skips what does not parse, to rescue
 * values from a file the strict path refused.
 */
#include "engine/store/PrefsFile.h"

#include <charconv>
#include <cstdint>
#include <vector>

namespace bs {

namespace {

constexpr std::string_view kHeader = "buildsite-preferences 1";

// Shared by encoder and decoder, so both agree on which bytes stand as they are. Blank, line
// break, '%' and everything outside printable ASCII are escaped: "a b%" becomes a%20b%25.
bool Plain(unsigned char c) {
  return c > 0x20 && c < 0x7F && c != '%';
}

void AppendEncoded(std::string& out, std::string_view s) {
  static const char* hex = "0123456789ABCDEF";
  for (unsigned char c : s) {
    if (Plain(c)) {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(hex[c >> 4]);
      out.push_back(hex[c & 15]);
    }
  }
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool Decode(std::string_view in, std::string& out) {
  out.clear();
  for (size_t i = 0; i < in.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(in[i]);
    if (c == '%') {
      if (in.size() - i < 3) return false;
      int hi = HexDigit(in[i + 1]), lo = HexDigit(in[i + 2]);
      // An escape for a byte that needs none is refused: %41 is 'A', which must stand plain.
      // Lower-case digits fail in HexDigit, so each string has one spelling.
      if (hi < 0 || lo < 0 || Plain(static_cast<unsigned char>(hi * 16 + lo))) return false;
      out.push_back(static_cast<char>(hi * 16 + lo));
      i += 2;
    } else if (Plain(c)) {
      out.push_back(static_cast<char>(c));
    } else {
      return false;
    }
  }
  return true;
}

// Only the writer's own spelling: no sign but a minus, no leading zeros, no "-0".
bool ParseInt(std::string_view s, long long lo, long long hi, long long& out) {
  std::string_view digits = !s.empty() && s[0] == '-' ? s.substr(1) : s;
  if (digits.empty() || digits[0] < '0' || digits[0] > '9') return false;
  // The second half catches "-0": `digits` is then shorter than `s`. "0" passes, "07" and "-07" do
  // not.
  if (digits[0] == '0' && (digits.size() > 1 || digits.size() < s.size())) return false;
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end && out >= lo && out <= hi;
}

// Two blanks in a row give an empty part, and there is always at least one part, so parts[0]
// exists. The line "s KEY " splits into "s", "KEY" and "", which is how an empty text survives.
std::vector<std::string_view> SplitBlanks(std::string_view line) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    size_t sp = line.find(' ', start);
    parts.push_back(line.substr(start, sp == std::string_view::npos ? sp : sp - start));
    if (sp == std::string_view::npos) break;
    start = sp + 1;
  }
  return parts;
}

// One "i KEY NUMBER" or "s KEY TEXT" line; false with the reason otherwise.
bool ParseValueLine(const std::vector<std::string_view>& parts, std::string& key, PrefValue& v,
                    std::string& why) {
  if (parts.size() != 3 || (parts[0] != "i" && parts[0] != "s")) {
    why = "expected \"i KEY NUMBER\", \"s KEY TEXT\" or \"end COUNT\"";
    return false;
  }
  if (!Decode(parts[1], key)) {
    why = "badly encoded key";
    return false;
  }
  v = PrefValue{};
  if (parts[0] == "i") {
    // Wider than int, so 2147483648 parses and then fails the range check instead of wrapping.
    long long n = 0;
    if (!ParseInt(parts[2], INT32_MIN, INT32_MAX, n)) {
      why = "bad number for " + std::string(parts[1]);
      return false;
    }
    v.i = static_cast<int>(n);
  } else {
    v.isString = true;
    if (!Decode(parts[2], v.s)) {
      why = "badly encoded text for " + std::string(parts[1]);
      return false;
    }
  }
  return true;
}

}  // namespace

std::string EncodePrefs(const PrefMap& values) {
  std::string out;
  out.reserve(32 + values.size() * 24);
  out.append(kHeader).push_back('\n');
  // Relies on the map walking its keys in ascending order, which DecodePrefs demands.
  for (const auto& [key, v] : values) {
    out.append(v.isString ? "s " : "i ");
    AppendEncoded(out, key);
    out.push_back(' ');
    if (v.isString)
      AppendEncoded(out, v.s);
    else
      out.append(std::to_string(v.i));
    out.push_back('\n');
  }
  out.append("end ").append(std::to_string(values.size())).push_back('\n');
  return out;
}

bool DecodePrefs(std::string_view text, PrefMap& out, std::string& error) {
  out.clear();
  size_t pos = 0;
  int lineNo = 0;
  bool ended = false;
  // Clears `out` as well, so a caller never sees part of a damaged file.
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(lineNo) + ": " + why;
    out.clear();
    return false;
  };
  while (pos < text.size()) {
    ++lineNo;
    size_t nl = text.find('\n', pos);
    if (nl == std::string_view::npos) return fail("the last line has no line break");
    std::string_view line = text.substr(pos, nl - pos);
    pos = nl + 1;
    if (ended) return fail("text after the closing line");
    if (lineNo == 1) {
      if (line != kHeader) return fail("not a preference file");
      continue;
    }
    auto parts = SplitBlanks(line);
    if (parts[0] == "end") {
      long long count = 0;
      if (parts.size() != 2 || !ParseInt(parts[1], 0, INT64_MAX, count))
        return fail("bad closing line");
      // Catches whole lines lost from the middle, which would otherwise go unnoticed: two value
      // lines above "end 3" are refused.
      if (static_cast<unsigned long long>(count) != out.size())
        return fail("the closing line counts " + std::to_string(count) +
                    " values, the file holds " + std::to_string(out.size()));
      ended = true;
      continue;
    }
    std::string key, why;
    PrefValue v;
    if (!ParseValueLine(parts, key, v, why)) return fail(why);
    // Keys in the writer's order, so every set of values has exactly one text.
    if (!out.empty() && !(out.rbegin()->first < key))
      return fail(out.count(key) ? "a key appears twice" : "keys out of order");
    out.emplace_hint(out.end(), std::move(key), std::move(v));
  }
  if (lineNo == 0) return fail("empty file");
  if (!ended) return fail("the closing line is missing");
  return true;
}

// Key order and the count are not checked here. The closing line does not parse as a value and
// drops out like a damaged one; when a key appears twice, try_emplace keeps the first.
PrefMap SalvagePrefs(std::string_view text) {
  PrefMap out;
  size_t nl = text.find('\n');
  if (nl == std::string_view::npos || text.substr(0, nl) != kHeader) return out;
  size_t pos = nl + 1;
  // Only lines that end in a line break: the last one of a file cut short may be a part.
  while ((nl = text.find('\n', pos)) != std::string_view::npos) {
    std::string_view line = text.substr(pos, nl - pos);
    pos = nl + 1;
    std::string key, why;
    PrefValue v;
    if (ParseValueLine(SplitBlanks(line), key, v, why))
      out.try_emplace(std::move(key), std::move(v));
  }
  return out;
}

}  // namespace bs
