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

TEST(PlayerPrefs, DamagedFileIsKeptAsideAndDefaultsAreUsed) {
  const std::string cases[] = {
      "garbage \x01\x02\x03",
      bs::EncodePrefs({{"a", {false, 1, ""}}}).substr(0, 30),  // cut short
      "",
  };
  for (const std::string& bytes : cases) {
    bs::test::TempDataDir dir;
    std::string path = dir.File(PlayerPrefs::kFileName);
    bs::test::WriteFileBytes(path, bytes);
    bs::LogCapture log;
    EXPECT_EQ(PlayerPrefs::GetInt("a", 42), 42);
    EXPECT_TRUE(log.Contains(bs::LogLevel::Error, path)) << bytes;
    EXPECT_EQ(bs::test::ReadFileBytes(path + ".damaged"), bytes);
    EXPECT_FALSE(fs::exists(path));
    // The store goes on working and writes a good file.
    PlayerPrefs::SetInt("a", 2);
    ASSERT_TRUE(PlayerPrefs::Save());
    Reopen(dir);
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
  }
}

TEST(PlayerPrefs, UnreadableFileThatCannotBeKeptAsideIsNeverOverwritten) {
  bs::test::TempDataDir dir;
  std::string path = dir.File(PlayerPrefs::kFileName);
  bs::test::WriteFileBytes(path, "damaged");
  // A folder that is in the way of the copy, so neither rename nor copy can keep the bytes.
  fs::create_directories(path + ".damaged/full");
  bs::LogCapture log;
  EXPECT_EQ(PlayerPrefs::GetInt("a", 3), 3);
  PlayerPrefs::SetInt("a", 1);
  EXPECT_FALSE(PlayerPrefs::Save());
  EXPECT_EQ(bs::test::ReadFileBytes(path), "damaged");
  EXPECT_TRUE(log.Contains(bs::LogLevel::Error, "left as it is"));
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
    bs::test::InjectedWriteFault fault(f, dir.path(), path);
    bs::LogCapture log;
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(log.Contains(bs::LogLevel::Error, "Preferences not saved"));
    EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "a name longer than sixteen bytes");
    fault.Heal();
    if (fault.keepsOldFile()) {
      // The old file is whole, and no temporary file is left behind.
      EXPECT_EQ(bs::test::ReadFileBytes(path), before);
      EXPECT_FALSE(fs::exists(path + ".tmp"));
    }
    // Once the fault is gone the next save writes everything.
    EXPECT_TRUE(PlayerPrefs::Save());
    Reopen(dir);
    EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "a name longer than sixteen bytes");
    EXPECT_EQ(PlayerPrefs::GetInt("old"), 1);
  }
}

}  // namespace
