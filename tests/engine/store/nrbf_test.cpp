/*
 * Checks the reader and writer of a small part of the MS-NRBF format: one class whose members are
 * all Int32. Streams are assembled by hand with Bytes, Header, Library and TypedSave, so a mistake
 * shared by the writer and the reader would still show. The tests compare the writer's output with
 * such a stream, then feed the reader valid variants, streams with one thing wrong, cut and
 * altered streams, and noise. A successful read gives the values in the order the caller asked
 * for; a failed one leaves the vector empty and a message in error.
 */
#include "engine/store/Nrbf.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>

namespace {

using bs::nrbf::ReadInt32Class;
using bs::nrbf::WriteInt32Class;

// Builds streams byte by byte, independently of the writer under test.
struct Bytes {
  std::string b;
  Bytes& U8(int v) {
    b.push_back(static_cast<char>(v));
    return *this;
  }
  Bytes& I32(int32_t v) {
    // Lowest byte first, so -3 becomes FD FF FF FF. The cast to unsigned keeps the sign from being
    // dragged into the shifted value.
    for (int i = 0; i < 4; ++i) U8((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
    return *this;
  }
  // Writes the length in 7-bit groups, lowest first, with the top bit set on each group that has
  // another after it. The length counts bytes, not letters, and an empty string is a single zero
  // byte.
  Bytes& Str(const std::string& s) {
    size_t n = s.size();
    while (n >= 0x80) {
      U8(static_cast<int>((n & 0x7F) | 0x80));
      n >>= 7;
    }
    U8(static_cast<int>(n));
    b += s;
    return *this;
  }
  Bytes& Raw(const std::string& s) {
    b += s;
    return *this;
  }
};

// The header is 17 bytes: a record type and four Int32s, namely the root id, a header id, and the
// major and minor version. Tests below rely on that size when they cut a header off with
// substr(17) or work out offsets.
Bytes Header(int32_t root = 1) {
  return Bytes().U8(0).I32(root).I32(-1).I32(1).I32(0);
}
Bytes& Library(Bytes& s, int32_t id, const std::string& name) {
  return s.U8(0x0C).I32(id).Str(name);
}

// A typed class record for SaveData with the given members (all Int32) and values.
Bytes TypedSave(const std::string& lib, int32_t root, int32_t libId,
                std::vector<std::pair<std::string, int32_t>> members) {
  // The order of the pieces is the format's own: names, then one kind byte per member (0 for
  // primitive), then one type byte per member (8 for Int32), then the library id, and only then
  // the values. The object id repeats the header's root id, which is how the reader knows this is
  // the root.
  Bytes s = Header(root);
  Library(s, libId, lib);
  s.U8(0x05).I32(root).Str("SaveData").I32(static_cast<int32_t>(members.size()));
  for (auto& m : members) s.Str(m.first);
  for (size_t i = 0; i < members.size(); ++i) s.U8(0x00);
  for (size_t i = 0; i < members.size(); ++i) s.U8(0x08);
  s.I32(libId);
  for (auto& m : members) s.I32(m.second);
  return s.U8(0x0B);
}

// Values come back in this order, not the stream's: v[0] is Level and v[1] is Coins even when
// Coins is written first.
const std::vector<std::string_view> kMembers = {"Level", "Coins"};

bool Read(const std::string& bytes, std::vector<int32_t>& v, std::string& error) {
  return ReadInt32Class(bytes, "SaveData", kMembers, v, error);
}

TEST(Nrbf, WriterMatchesTheRecordSequenceByteForByte) {
  std::string lib = "Game, Version=2.0.0.0, Culture=neutral, PublicKeyToken=null";
  // The ids 1 and 2 are part of what is checked: the writer has to number the object and its
  // library this way.
  EXPECT_EQ(WriteInt32Class(lib, "SaveData", {{"Level", 7}, {"Coins", -3}}),
            TypedSave(lib, 1, 2, {{"Level", 7}, {"Coins", -3}}).b);
}

TEST(Nrbf, LongNamesGetMultiByteLengthPrefixes) {
  std::string lib(300, 'x');  // 300 = 0xAC 0x02 in 7-bit groups
  std::string s = WriteInt32Class(lib, "SaveData", {{"Level", 1}, {"Coins", 2}});
  // The library name's length starts at byte 22, after the 17-byte header, the record type and the
  // 4-byte library id. 300 has the low seven bits 0x2C, which become 0xAC with the continuation
  // bit, and 300 >> 7 leaves 0x02.
  ASSERT_GT(s.size(), 24u);
  EXPECT_EQ(static_cast<uint8_t>(s[22]), 0xAC);
  EXPECT_EQ(static_cast<uint8_t>(s[23]), 0x02);
  std::vector<int32_t> v;
  std::string error;
  ASSERT_TRUE(Read(s, v, error)) << error;
  EXPECT_EQ(v, (std::vector<int32_t>{1, 2}));
}

TEST(Nrbf, RoundTripsThirtyTwoBitExtremes) {
  const int32_t cases[][2] = {{INT32_MIN, INT32_MAX}, {INT32_MAX, INT32_MIN}, {0, -1}, {-1, 0},
                              {1, 0x01020304},        {-0x01020304, 0x7F}};
  for (auto& c : cases) {
    std::string s = WriteInt32Class("L", "SaveData", {{"Level", c[0]}, {"Coins", c[1]}});
    std::vector<int32_t> v;
    std::string error;
    ASSERT_TRUE(Read(s, v, error)) << error;
    EXPECT_EQ(v[0], c[0]);
    EXPECT_EQ(v[1], c[1]);
  }
}

TEST(Nrbf, AcceptsConformingVariants) {
  struct Case {
    const char* what;
    std::string bytes;
    int32_t level, coins;
  };
  std::vector<Case> cases;
  // Neither the library's name nor the ids are fixed: 9 and 40 do as well as 1 and 2, as long as
  // the class record repeats them.
  cases.push_back(
      {"another library name and ids",
       TypedSave("Assembly-Other, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null", 9, 40,
                 {{"Level", 12}, {"Coins", 99}})
           .b,
       12, 99});
  cases.push_back(
      {"members in the other order", TypedSave("L", 1, 2, {{"Coins", 5}, {"Level", 6}}).b, 6, 5});
  cases.push_back(
      {"an empty library name", TypedSave("", 1, 2, {{"Level", 1}, {"Coins", 0}}).b, 1, 0});
  {
    // Two libraries; the class belongs to the second.
    Bytes s = Header();
    Library(s, 2, "First");
    Library(s, 3, "Second");
    s.U8(0x05).I32(1).Str("SaveData").I32(2).Str("Level").Str("Coins").U8(0).U8(0).U8(8).U8(8);
    // The first number is the id of the second library; 4 and 8 are the values.
    s.I32(3).I32(4).I32(8).U8(0x0B);
    cases.push_back({"two library records", s.b, 4, 8});
  }
  {
    // Without type information: each value is a typed primitive record.
    Bytes s = Header();
    Library(s, 2, "L");
    // Record 3 carries no kind or type bytes, so the library id follows straight after the names.
    // Each value then brings its own type: the first 0x08 marks a typed primitive record, the
    // second says Int32.
    s.U8(0x03).I32(1).Str("SaveData").I32(2).Str("Level").Str("Coins").I32(2);
    s.U8(0x08).U8(0x08).I32(-7);
    s.U8(0x08).U8(0x08).I32(INT32_MAX);
    s.U8(0x0B);
    cases.push_back({"class with members, untyped", s.b, -7, INT32_MAX});
  }
  {
    // A library record may precede a value record in the untyped form.
    Bytes s = Header();
    Library(s, 2, "L");
    s.U8(0x03).I32(1).Str("SaveData").I32(2).Str("Coins").Str("Level").I32(2);
    s.U8(0x08).U8(0x08).I32(30);
    // No class refers to library 5; the reader has to step over it and still give the next value
    // to Level, the second name in this stream.
    Library(s, 5, "Late");
    s.U8(0x08).U8(0x08).I32(3);
    s.U8(0x0B);
    cases.push_back({"untyped with a library between values", s.b, 3, 30});
  }
  for (auto& c : cases) {
    // The error text is printed when a read fails, so a variant wrongly refused tells which rule
    // refused it.
    std::vector<int32_t> v;
    std::string error;
    ASSERT_TRUE(Read(c.bytes, v, error)) << c.what << ": " << error;
    EXPECT_EQ(v[0], c.level) << c.what;
    EXPECT_EQ(v[1], c.coins) << c.what;
  }
}

TEST(Nrbf, RejectsNonConformingOrForeignStreams) {
  std::string good = TypedSave("L", 1, 2, {{"Level", 1}, {"Coins", 0}}).b;
  // Builds a stream that is valid until tweak changes a part, so a refusal can be put down to that
  // change. The lambdas take auto& because Parts is local and cannot be named outside.
  auto typedWith = [](auto tweak) {
    // Class record pieces that each case may replace.
    struct Parts {
      std::string cls = "SaveData";
      int32_t objectId = 1, libRef = 2, count = 2;
      std::vector<std::string> names = {"Level", "Coins"};
      std::vector<int> btypes = {0, 0}, ptypes = {8, 8};
      int recordType = 0x05;
      // Level 1, Coins 0 and the end record. The explicit length of 9 is needed because the text
      // holds zero bytes, at which a plain C string would stop.
      std::string tail = std::string("\x01\0\0\0\0\0\0\0\x0B", 9);
    } p;
    tweak(p);
    Bytes s = Header();
    Library(s, 2, "L");
    s.U8(p.recordType).I32(p.objectId).Str(p.cls).I32(p.count);
    for (auto& n : p.names) s.Str(n);
    for (int t : p.btypes) s.U8(t);
    for (int t : p.ptypes) s.U8(t);
    s.I32(p.libRef).Raw(p.tail);
    return s.b;
  };
  struct Case {
    const char* what;
    std::string bytes;
    const char* fragment;
  };
  // Each fragment ties the refusal to its cause, so a stream turned down for some other reason
  // fails the test. Where a case changes one part, the others are kept in step: the object id that
  // equals the library id also gets a header with root 2, or the root mismatch could be reported
  // instead. The five-byte prefix FF FF FF FF 0F stands for 2^32 - 1, more than a signed 32-bit
  // length can hold.
  std::vector<Case> cases = {
      {"empty", "", "ends before"},
      {"not the format", "hello world, this is text", "not an MS-NRBF"},
      {"version 2.0", Bytes().U8(0).I32(1).I32(-1).I32(2).I32(0).b + good.substr(17), "version"},
      {"no root id", Bytes().U8(0).I32(0).I32(-1).I32(1).I32(0).b + good.substr(17), "root"},
      {"another class", typedWith([](auto& p) { p.cls = "Settings"; }), "class \"Settings\""},
      {"class name differs in case", typedWith([](auto& p) { p.cls = "savedata"; }), "class"},
      {"another member", typedWith([](auto& p) { p.names[1] = "Gems"; }), "\"Gems\""},
      {"member twice", typedWith([](auto& p) { p.names[1] = "Level"; }), "twice"},
      {"three members", typedWith([](auto& p) {
         // The count, the names, both type lists and the values grow together, so the number of
         // members is the only thing to object to.
         p.count = 3;
         p.names.push_back("Stars");
         p.btypes.push_back(0);
         p.ptypes.push_back(8);
         p.tail = std::string(12, '\0') + "\x0B";
       }),
       "3 members"},
      {"one member", typedWith([](auto& p) {
         p.count = 1;
         p.names = {"Level"};
         p.btypes = {0};
         p.ptypes = {8};
         p.tail = std::string(4, '\0') + "\x0B";
       }),
       "1 members"},
      {"negative member count", typedWith([](auto& p) { p.count = -2; }), "members"},
      {"Int64 member", typedWith([](auto& p) { p.ptypes[1] = 9; }), "\"Coins\" is not an Int32"},
      {"string member", typedWith([](auto& p) {
         // A string member has no type byte of its own, so one 8 is left, for Coins.
         p.btypes[0] = 1;
         p.ptypes = {8};
       }),
       "\"Level\" is not of a primitive type"},
      {"object member", typedWith([](auto& p) { p.btypes[1] = 2; }), "primitive"},
      {"system class", typedWith([](auto& p) { p.recordType = 0x04; }), "system class"},
      {"untyped system class", typedWith([](auto& p) { p.recordType = 0x02; }), "system class"},
      {"class by id", typedWith([](auto& p) { p.recordType = 0x01; }), "never described"},
      {"array as root", typedWith([](auto& p) { p.recordType = 0x07; }), "record type 7"},
      {"root id mismatch", typedWith([](auto& p) { p.objectId = 3; }), "not the root"},
      {"object id equals the library id",
       Bytes().U8(0).I32(2).I32(-1).I32(1).I32(0).b +
           typedWith([](auto& p) { p.objectId = 2; }).substr(17),
       "library id"},
      {"undeclared library", typedWith([](auto& p) { p.libRef = 7; }), "library id 7"},
      {"no message end", typedWith([](auto& p) { p.tail = std::string(8, '\0'); }), "message end"},
      {"wrong record after values",
       typedWith([](auto& p) { p.tail = std::string(8, '\0') + "\x0C"; }), "message end"},
      {"bytes after the end", good + std::string(1, '\0'), "after the message end"},
      {"duplicate library id",
       [] {
         Bytes s = Header();
         Library(s, 2, "A");
         Library(s, 2, "B");
         return s.b;
       }(),
       "used twice"},
      {"library name not UTF-8",
       [] {
         // C3 opens a two-byte letter, but 28 cannot be its second byte.
         Bytes s = Header();
         Library(s, 2, "\xC3\x28");
         return s.b;
       }(),
       "UTF-8"},
      {"overlong UTF-8 in the class name", typedWith([](auto& p) { p.cls = "\xC0\xAF"; }), "UTF-8"},
      {"length prefix beyond 2^31",
       Header().U8(0x0C).I32(2).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x0F).b, "out of range"},
      {"length prefix past the end", Header().U8(0x0C).I32(2).U8(0x7F).Raw("abc").b,
       "past the end"},
      {"length prefix cut short", Header().U8(0x0C).I32(2).U8(0x80).b, "ends before"},
  };
  // The untyped form with a value that is not a typed Int32 record.
  {
    Bytes s = Header();
    Library(s, 2, "L");
    s.U8(0x03).I32(1).Str("SaveData").I32(2).Str("Level").Str("Coins").I32(2);
    s.U8(0x08).U8(0x08).I32(1);
    s.U8(0x08).U8(0x0C).Raw(std::string(8, '\0'));
    s.U8(0x0B);
    cases.push_back({"untyped Int64 value", s.b, "\"Coins\" is not an Int32"});
  }
  {
    Bytes s = Header();
    Library(s, 2, "L");
    s.U8(0x03).I32(1).Str("SaveData").I32(2).Str("Level").Str("Coins").I32(2);
    s.U8(0x0A);  // a null object
    cases.push_back({"untyped null value", s.b, "\"Level\" holds no primitive value"});
  }

  for (auto& c : cases) {
    // Starts with a stale value so that the check for an empty vector proves a failed read clears
    // it.
    std::vector<int32_t> v = {123};
    std::string error;
    EXPECT_FALSE(Read(c.bytes, v, error)) << c.what;
    EXPECT_NE(error.find(c.fragment), std::string::npos) << c.what << ": " << error;
    EXPECT_TRUE(v.empty()) << c.what;
  }
}

TEST(Nrbf, ErrorsQuoteStreamNamesWithoutControlCharacters) {
  Bytes s = Header();
  Library(s, 2, "L");
  // The stream stops after the member count, yet the message has to be about the class name, with
  // the line break shown as a question mark.
  s.U8(0x05).I32(1).Str("Save\nData").I32(2);
  std::vector<int32_t> v;
  std::string error;
  ASSERT_FALSE(Read(s.b, v, error));
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  EXPECT_NE(error.find("Save?Data"), std::string::npos) << error;
}

TEST(Nrbf, EveryPrefixOfAValidStreamIsRejected) {
  std::string good =
      WriteInt32Class("BuildSite, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null",
                      "SaveData", {{"Level", 3}, {"Coins", 40}});
  // The bound leaves out the full length, the one size that is valid. Length 0, the empty stream,
  // is included.
  for (size_t n = 0; n < good.size(); ++n) {
    std::vector<int32_t> v;
    std::string error;
    EXPECT_FALSE(Read(good.substr(0, n), v, error)) << "prefix of " << n << " bytes";
    EXPECT_FALSE(error.empty());
  }
}

TEST(Nrbf, SingleByteChangesAreAcceptedOnlyWhereAnyValueIsValid) {
  const std::string lib = "Lib";
  std::string good = WriteInt32Class(lib, "SaveData", {{"Level", 3}, {"Coins", 40}});
  // Bytes whose every value keeps the stream conforming: the unused header id and the values.
  // Library name bytes stay conforming as long as they stay UTF-8.
  auto anyValueOk = [&](size_t i) {
    // Bytes 5 to 8 are the header id. The last nine bytes are two 4-byte values and the end
    // record, whose byte is left out because it must stay 0x0B.
    return (i >= 5 && i < 9) || (i >= good.size() - 9 && i < good.size() - 1);
  };
  // 23 is the 17-byte header, the record type, the 4-byte library id and a one-byte length, so it
  // holds only while the name is shorter than 128 bytes.
  const size_t libStart = 23, libEnd = libStart + lib.size();
  for (size_t i = 0; i < good.size(); ++i) {
    // No mask is zero, so the byte really changes each time.
    for (int flip : {0x01, 0x02, 0x10, 0x40, 0x80, 0xFF}) {
      std::string s = good;
      s[i] = static_cast<char>(s[i] ^ flip);
      std::vector<int32_t> v;
      std::string error;
      bool ok = Read(s, v, error);
      // A name byte below 0x80 is a letter by itself and stays valid UTF-8. With the top bit set
      // it is not: 'L' ^ 0x80 is 0xCC, which needs a continuation byte, and 'i' follows.
      bool utf8Name = i >= libStart && i < libEnd && static_cast<unsigned char>(s[i]) < 0x80;
      EXPECT_EQ(ok, anyValueOk(i) || utf8Name) << "byte " << i << " ^ " << flip << ": " << error;
    }
  }
}

TEST(Nrbf, RandomBytesAreRejected) {
  // The fixed seed repeats the same inputs on each run with a given standard library, so a failure
  // can be reproduced.
  std::mt19937 rng(1234);
  std::uniform_int_distribution<int> len(0, 200), byte(0, 255);
  for (int n = 0; n < 5000; ++n) {
    std::string s(static_cast<size_t>(len(rng)), '\0');
    for (char& c : s) c = static_cast<char>(byte(rng));
    // Half of the inputs start like a real stream, to get past the first checks.
    if (n % 2 && s.size() > 17) s.replace(0, 17, Header().b);
    std::vector<int32_t> v;
    std::string error;
    EXPECT_FALSE(Read(s, v, error));
  }
}

}  // namespace
