/*
 * Exercises the static PlayerPrefs store against a real file in a temporary folder. Values set go
 * to memory first and reach the disk on Save or at process exit; pointing DataDir at the folder
 * again makes the next read come from the file. The later tests damage that file or make writing
 * fail, and check that readable values survive, that the original bytes are not lost, and that a
 * failed save can be repeated.
 */
#include "engine/store/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/log/Log.h"
#include "engine/store/DataDir.h"
#include "engine/store/PrefsFile.h"
#include "tests/support/StoreSupport.h"

namespace {

using bs::PlayerPrefs;
namespace fs = std::filesystem;

// Makes the store read its file again, as a new process would.
void Reopen(const bs::test::TempDataDir& dir) {
  bs::DataDir::Set(dir.path());
}

TEST(PlayerPrefs, MissingKeysReadTheCallersDefault) {
  bs::test::TempDataDir dir;
  EXPECT_EQ(PlayerPrefs::GetInt("nothing"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("nothing", 5), 5);
  EXPECT_EQ(PlayerPrefs::GetString("nothing"), "");
  EXPECT_EQ(PlayerPrefs::GetString("nothing", "Guest"), "Guest");
  EXPECT_FALSE(PlayerPrefs::HasKey("nothing"));
}

TEST(PlayerPrefs, KeysAreCaseSensitiveAndTypedByTheirLastWrite) {
  bs::test::TempDataDir dir;
  PlayerPrefs::SetInt("isFirstTime1", 1);
  // The default -1 differs from the stored 1, so reading it back proves that the lookup missed the
  // key spelled with a small i.
  EXPECT_EQ(PlayerPrefs::GetInt("IsFirstTime1", -1), -1);
  PlayerPrefs::SetInt("Key", 4);
  EXPECT_EQ(PlayerPrefs::GetString("Key", "d"), "d");  // an int is no string
  PlayerPrefs::SetString("Key", "text");
  EXPECT_EQ(PlayerPrefs::GetInt("Key", 9), 9);
  EXPECT_EQ(PlayerPrefs::GetString("Key"), "text");
  EXPECT_TRUE(PlayerPrefs::HasKey("Key"));
}

TEST(PlayerPrefs, DeleteKeyAndDeleteAll) {
  bs::test::TempDataDir dir;
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetString("b", "x");
  PlayerPrefs::DeleteKey("a");
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_TRUE(PlayerPrefs::HasKey("b"));
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
  ASSERT_TRUE(PlayerPrefs::Save());
  Reopen(dir);
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST(PlayerPrefs, ValuesSurviveSaveAndReload) {
  bs::test::TempDataDir dir;
  PlayerPrefs::SetInt("SelectedMode", 8);
  PlayerPrefs::SetInt("zero", 0);  // a stored 0 is still a key
  // The value holds a blank, a line break and a percent sign, which the file format can carry only
  // in escaped form.
  PlayerPrefs::SetString("PlayerName", "Ana Maria\n%");
  ASSERT_TRUE(PlayerPrefs::Save());
  EXPECT_TRUE(fs::exists(dir.File(PlayerPrefs::kFileName)));
  Reopen(dir);
  EXPECT_EQ(PlayerPrefs::GetInt("SelectedMode"), 8);
  EXPECT_TRUE(PlayerPrefs::HasKey("zero"));
  EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "Ana Maria\n%");
}

TEST(PlayerPrefs, UnsavedValuesAreNotWrittenUntilSave) {
  bs::test::TempDataDir dir;
  PlayerPrefs::SetInt("a", 1);
  EXPECT_FALSE(fs::exists(dir.File(PlayerPrefs::kFileName)));
  Reopen(dir);  // a switch of folder drops what was not saved
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
}

TEST(PlayerPrefs, SavedWhenTheProcessExits) {
  bs::test::TempDataDir dir;
  // The statement runs in a child process, so the value it sets never enters this process's
  // memory. It calls no Save, which leaves the work done during std::exit as the only way for the
  // value to reach the file. The Reopen afterwards makes the parent read what the child left
  // behind.
  EXPECT_EXIT(
      {
        bs::DataDir::Set(dir.path());
        PlayerPrefs::SetInt("FirstProfile", 1);
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
  Reopen(dir);
  EXPECT_EQ(PlayerPrefs::GetInt("FirstProfile"), 1);
}

TEST(PlayerPrefs, DamagedFileIsKeptAsideAndItsCleanLinesAreKept) {
  const std::string good =
      bs::EncodePrefs({{"a", {false, 1, ""}}, {"b", {true, 0, "Sam"}}, {"c", {false, 3, ""}}});
  const std::string header = "buildsite-preferences 1\n";
  struct Case {
    const char* what;
    std::string bytes;
    int a, c;  // what reads back afterwards; 42 is the default
    std::string b;
  };
  // The intact text is the header, "i a 1", "s b Sam", "i c 3" and "end 3". Cutting at find("i c
  // 3") + 4 leaves "i c " with no number, so c falls back to 42 while a and b survive. Cutting at
  // "s b" keeps only a. Without the header nothing is kept, not even a line that would parse by
  // itself.
  const Case cases[] = {
      {"garbage", "garbage \x01\x02\x03", 42, 42, "Guest"},
      {"empty", "", 42, 42, "Guest"},
      {"only the last line break missing", good.substr(0, good.size() - 1), 1, 3, "Sam"},
      {"cut inside the last value", good.substr(0, good.find("i c 3") + 4), 1, 42, "Sam"},
      {"cut after a whole line", good.substr(0, good.find("s b")), 1, 42, "Guest"},
      {"one bad line among good ones", header + "i a 1\ni b x%\ni c 3\nend 3\n", 1, 3, "Guest"},
      {"no header", "i a 1\nend 1\n", 42, 42, "Guest"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bs::test::TempDataDir dir;
    std::string path = dir.File(PlayerPrefs::kFileName);
    bs::test::WriteFileBytes(path, c.bytes);
    // The capture must exist before the first Get, because that call is what loads the file and
    // reports the damage.
    bs::LogCapture log;
    EXPECT_EQ(PlayerPrefs::GetInt("a", 42), c.a);
    EXPECT_EQ(PlayerPrefs::GetString("b", "Guest"), c.b);
    EXPECT_EQ(PlayerPrefs::GetInt("c", 42), c.c);
    EXPECT_TRUE(log.Contains(bs::LogLevel::Error, path));
    // The whole file is kept for a look later, under a name of its own.
    EXPECT_EQ(bs::test::ReadFileBytes(path + ".damaged.1"), c.bytes);
    // The store goes on working and writes a good file with what it kept.
    PlayerPrefs::SetInt("d", 2);
    ASSERT_TRUE(PlayerPrefs::Save());
    // Reading again from disk shows that the rescued values were saved together with the new one
    // and not merely held in memory.
    Reopen(dir);
    EXPECT_EQ(PlayerPrefs::GetInt("d"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("a", 42), c.a);
  }
}

TEST(PlayerPrefs, KeptCleanLinesAreWrittenBackEvenWithoutAChange) {
  bs::test::TempDataDir dir;
  std::string path = dir.File(PlayerPrefs::kFileName);
  std::string good = bs::EncodePrefs({{"FirstProfile", {false, 1, ""}}});
  // Dropping the last line break makes the file count as damaged although its values can still be
  // read. No setter runs before Save, so the load itself has to mark the store as needing a write;
  // otherwise the file would stay one byte short.
  bs::test::WriteFileBytes(path, good.substr(0, good.size() - 1));
  EXPECT_EQ(PlayerPrefs::GetInt("FirstProfile"), 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  EXPECT_EQ(bs::test::ReadFileBytes(path), good);
}

TEST(PlayerPrefs, UnreadableFileThatCannotBeKeptAsideIsNeverOverwritten) {
  bs::test::TempDataDir dir;
  std::string path = dir.File(PlayerPrefs::kFileName);
  bs::test::WriteFileBytes(path, "damaged");
  // Folders in the way of every name a copy could take, so nothing can keep the bytes.
  bs::test::BlockDamagedNames(path);
  bs::LogCapture log;
  EXPECT_EQ(PlayerPrefs::GetInt("a", 3), 3);
  PlayerPrefs::SetInt("a", 1);
  // With no copy put aside, a save would destroy the only remaining bytes of the old file, so it
  // has to fail. The new value still stays readable in memory.
  EXPECT_FALSE(PlayerPrefs::Save());
  EXPECT_EQ(bs::test::ReadFileBytes(path), "damaged");
  EXPECT_TRUE(log.Contains(bs::LogLevel::Error, "left as it is"));
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}

TEST(PlayerPrefs, FailedSaveKeepsTheOldFileAndTheValuesInMemory) {
  for (bs::test::WriteFault f : bs::test::WriteFaults()) {
    SCOPED_TRACE(static_cast<int>(f));
    bs::test::TempDataDir dir;
    std::string path = dir.File(PlayerPrefs::kFileName);
    PlayerPrefs::SetInt("old", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    std::string before = bs::test::ReadFileBytes(path);

    PlayerPrefs::SetString("PlayerName", "a name longer than sixteen bytes");
    // Created after the first save has succeeded, so the fault hits only the second one and there
    // is an old file to compare with.
    bs::test::InjectedWriteFault fault(f, dir.path(), path);
    bs::LogCapture log;
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(log.Contains(bs::LogLevel::Error, "Preferences not saved"));
    EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "a name longer than sixteen bytes");
    fault.Heal();
    // Not each kind of fault promises an intact old file; the others are held only to the values
    // in memory and to the repeated save.
    if (fault.keepsOldFile()) {
      // The old file is whole, and no temporary file is left behind.
      EXPECT_EQ(bs::test::ReadFileBytes(path), before);
      EXPECT_TRUE(bs::test::TempFilesIn(dir.path()).empty());
    }
    // Once the fault is gone the next save writes everything.
    EXPECT_TRUE(PlayerPrefs::Save());
    // No value was set between the failed save and the repeated one. The name can come back from
    // disk only if the failure left the store still waiting to be written.
    Reopen(dir);
    EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "a name longer than sixteen bytes");
    EXPECT_EQ(PlayerPrefs::GetInt("old"), 1);
  }
}

}  // namespace
