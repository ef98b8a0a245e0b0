/*
 * Holds the writer and the reader of the preference text to each other. EncodePrefs turns a map
 * into a header, one typed line per key and a closing count, and the tests hand that text to
 * DecodePrefs whole, cut short and randomly altered, next to bad texts written by hand. A refused
 * text must leave the output map empty and name a reason, and an accepted one must encode back to
 * the same bytes.
 */
#include "engine/store/PrefsFile.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>

namespace {

using bs::DecodePrefs;
using bs::EncodePrefs;
using bs::PrefMap;
using bs::PrefValue;

PrefValue Int(int i) {
  PrefValue v;
  v.i = i;
  return v;
}
PrefValue Str(std::string s) {
  PrefValue v;
  v.isString = true;
  v.s = std::move(s);
  return v;
}

// Keys and values that collide with the format itself: blanks separate fields, % starts an escape,
// a line break ends a line. The ten entries make the encoded text close with "end 10".
PrefMap Awkward() {
  PrefMap m;
  m["SelectedMode"] = Int(3);
  m["min"] = Int(INT_MIN);
  m["max"] = Int(INT_MAX);
  m["PlayerName"] = Str("Sam B. 100%");
  m["lines"] = Str("one\ntwo\r\n\tthree");
  m["empty"] = Str("");
  m["utf8"] = Str("\xC3\xA9t\xC3\xA9 \xE2\x9C\x93");
  // The explicit length 3 keeps the zero byte and the b; built from the literal alone, the string
  // would stop after the a.
  m["nul"] = Str(std::string("a\0b", 3));
  m["key with blanks%"] = Int(-1);
  m[""] = Int(7);
  return m;
}

TEST(PrefsFile, RoundTripsAwkwardKeysAndValues) {
  PrefMap in = Awkward(), out;
  std::string error;
  std::string text = EncodePrefs(in);
  ASSERT_TRUE(DecodePrefs(text, out, error)) << error << "\n" << text;
  EXPECT_EQ(out, in);
}

TEST(PrefsFile, TextIsOneValuePerLineWithAClosingCount) {
  PrefMap m;
  m["PlayerName"] = Str("Sam B");
  m["SelectedMode"] = Int(3);
  EXPECT_EQ(EncodePrefs(m),
            "buildsite-preferences 1\n"
            "s PlayerName Sam%20B\n"
            "i SelectedMode 3\n"
            "end 2\n");
  EXPECT_EQ(EncodePrefs({}), "buildsite-preferences 1\nend 0\n");
}

TEST(PrefsFile, EveryPrefixIsRejected) {
  std::string text = EncodePrefs(Awkward());
  // The longest prefix tried lacks just the final line break. "end 10" without it must fail,
  // because "end 1" looks equally complete when the cut falls one byte earlier.
  for (size_t n = 0; n < text.size(); ++n) {
    PrefMap out;
    std::string error;
    EXPECT_FALSE(DecodePrefs(text.substr(0, n), out, error)) << n << " bytes";
    EXPECT_TRUE(out.empty());
  }
}

TEST(PrefsFile, RejectsMalformedText) {
  const std::string head = "buildsite-preferences 1\n";
  struct Case {
    const char* what;
    std::string text;
    const char* fragment;
  };
  // Some of these could be understood but are not spelled as the writer spells them: %41 is a
  // plain A, 01 and -0 have a shorter form, and b before a breaks the ascending key order.
  // 2147483648 and -2147483649 each lie one step outside a 32-bit int.
  const Case cases[] = {
      {"another format", "{\"SelectedMode\": 3}\n", "not a preference file"},
      {"another version", "buildsite-preferences 2\nend 0\n", "not a preference file"},
      {"no closing line", head + "i a 1\n", "closing line is missing"},
      {"count too high", head + "i a 1\nend 2\n", "counts 2"},
      {"count too low", head + "i a 1\ni b 2\nend 1\n", "counts 1"},
      {"negative count", head + "end -1\n", "closing line"},
      {"text after the end", head + "end 0\ni a 1\n", "after the closing line"},
      {"key twice", head + "i a 1\ns a x\nend 2\n", "twice"},
      {"number too big", head + "i a 2147483648\nend 1\n", "bad number"},
      {"number too small", head + "i a -2147483649\nend 1\n", "bad number"},
      {"plus sign", head + "i a +1\nend 1\n", "bad number"},
      {"not a number", head + "i a 1x\nend 1\n", "bad number"},
      {"empty number", head + "i a \nend 1\n", "bad number"},
      {"unknown kind", head + "f a 1.5\nend 1\n", "expected"},
      {"extra field", head + "s a b c\nend 1\n", "expected"},
      {"missing field", head + "s a\nend 1\n", "expected"},
      {"double blank", head + "s  a b\nend 1\n", "expected"},
      {"bad escape", head + "s a %G0\nend 1\n", "badly encoded"},
      {"lower-case escape", head + "s a %2f\nend 1\n", "badly encoded"},
      {"cut escape", head + "s a %2\nend 1\n", "badly encoded"},
      {"raw control byte", head + "s a b\tc\nend 1\n", "badly encoded"},
      {"raw high byte", head + "s a \xC3\xA9\nend 1\n", "badly encoded"},
      {"carriage return", head + "i a 1\r\nend 1\n", "bad number"},
      {"empty file", "", "empty"},
      {"escape of a plain byte", head + "s a %41\nend 1\n", "badly encoded"},
      {"leading zero", head + "i a 01\nend 1\n", "bad number"},
      {"minus zero", head + "i a -0\nend 1\n", "bad number"},
      {"keys out of order", head + "i b 1\ni a 2\nend 2\n", "out of order"},
  };
  for (const auto& c : cases) {
    PrefMap out;
    std::string error;
    EXPECT_FALSE(DecodePrefs(c.text, out, error)) << c.what;
    EXPECT_NE(error.find(c.fragment), std::string::npos) << c.what << ": " << error;
    EXPECT_TRUE(out.empty()) << c.what;
  }
}

TEST(PrefsFile, RandomChangesNeverCrashTheReader) {
  std::string text = EncodePrefs(Awkward());
  std::mt19937 rng(99);
  std::uniform_int_distribution<size_t> at(0, text.size() - 1);
  std::uniform_int_distribution<int> byte(0, 255);
  int accepted = 0;
  for (int n = 0; n < 3000; ++n) {
    std::string s = text;
    // Changes one, two or three bytes, depending on n % 3. A drawn byte can equal the one it
    // replaces, so an unaltered text may turn up and is then rightly accepted.
    for (int k = 0; k < 1 + n % 3; ++k) s[at(rng)] = static_cast<char>(byte(rng));
    PrefMap out;
    std::string error;
    if (DecodePrefs(s, out, error)) {
      // Whatever is accepted must be exactly what the writer would produce for it.
      EXPECT_EQ(EncodePrefs(out), s);
      ++accepted;
    } else {
      EXPECT_FALSE(error.empty());
    }
  }
  EXPECT_LT(accepted, 3000);
}

}  // namespace
