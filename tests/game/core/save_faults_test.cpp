// The save file when it is out of reach, when another copy of the game owns the folder, and
// when the game is closed by the system.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "engine/log/Log.h"
#include "engine/store/DataDir.h"
#include "engine/store/Files.h"
#include "game/core/GSF_SaveLoad.h"
#include "game/core/GameInit.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"
#include "tests/support/StoreSupport.h"

using namespace game;

namespace {

namespace fs = std::filesystem;
using bs::LogLevel;

// The loaded save is a global, so it is cleared on both sides of each test; otherwise one test's
// progress would be taken for the next one's.
class SaveFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    GameManager::ResetForTests();
    SaveData::Instance.reset();
  }
  void TearDown() override { SaveData::Instance.reset(); }
  std::string SavePath() const { return dir.File(GSF_SaveLoad::kFileName); }
  // Builds the file's text with the game's own serializer, so a test can compare the file byte for
  // byte with what was there before.
  static std::string SaveOf(int level, int coins) {
    SaveData r;
    r.Level = level;
    r.Coins = coins;
    return r.Serialize();
  }

  bs::test::TempDataDir dir;
  bs::LogCapture log;
};

// A save that can't be read is different from a damaged one: the game runs on a new save in
// memory, but the file may still hold progress, so nothing may replace or move it. The three cases
// are a file without permissions, a pipe and a folder.
TEST_F(SaveFaults, ASaveOutOfReachIsLeftAloneAndNeverSavedOver) {
  enum class Reach { PermissionDenied, Pipe, Folder };
  for (Reach r : {Reach::PermissionDenied, Reach::Pipe, Reach::Folder}) {
    SCOPED_TRACE(static_cast<int>(r));
    // Each case gets its own folder, so what one leaves at the save path can't affect the next.
    bs::test::TempDataDir own;
    std::string path = own.File(GSF_SaveLoad::kFileName);
    const std::string progress = SaveOf(6, 340);
    if (r == Reach::PermissionDenied) {
      bs::test::WriteFileBytes(path, progress);
      ::chmod(path.c_str(), 0);
    } else if (r == Reach::Pipe) {
      // Opening a pipe for reading normally waits for a writer, so a plain open would hang here
      // instead of failing.
      ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    } else {
      // The inner folder makes the path a folder with content, and its survival is checked at the
      // end.
      fs::create_directories(path + "/inside");
    }
    {
      // Permission bits don't stop the superuser, so this part runs as an ordinary user. The block
      // ends before the file is checked.
      bs::test::AsOrdinaryUser user(own.path());
      GameManager::ResetForTests();
      log.Clear();
      InitializeGame();
      ASSERT_TRUE(SaveData::Instance);
      // The file holds level 6; level 1 shows that a new game was started.
      EXPECT_EQ(SaveData::Instance->Level, 1);
      EXPECT_TRUE(log.Contains(LogLevel::Error, "left as it is"));
      // A win later in the run: kept in memory, said, and not written over the player's file.
      SaveData::Instance->Level = 2;
      log.Clear();
      EXPECT_FALSE(GSF_SaveLoad::SaveProgress());
      EXPECT_TRUE(log.Contains(LogLevel::Error, "kept for this run only"));
      EXPECT_EQ(SaveData::Instance->Level, 2);
      // Being out of reach must not count as damage, which would set a copy aside.
      EXPECT_TRUE(bs::files::DamagedCopies(path).empty());
    }
    if (r == Reach::PermissionDenied) {
      ::chmod(path.c_str(), 0600);
      EXPECT_EQ(bs::test::ReadFileBytes(path), progress);
    } else if (r == Reach::Pipe) {
      struct stat st;
      // lstat looks at the path itself, and the pipe is never opened.
      ASSERT_EQ(::lstat(path.c_str(), &st), 0);
      EXPECT_TRUE(S_ISFIFO(st.st_mode));
    } else {
      EXPECT_TRUE(fs::is_directory(path + "/inside"));
    }
  }
}

// A second copy may read the save but not write it. Both a normal save and a full reset are tried,
// and the file must keep the same bytes.
TEST_F(SaveFaults, ASecondCopyPlaysTheSaveOfTheFirstAndWritesNothing) {
  bs::test::WriteFileBytes(SavePath(), SaveOf(4, 25));
  // Has to come before the folder is set below, so that the other copy already owns it.
  bs::test::OtherCopy first(dir.path());
  bs::DataDir::Set(dir.path());
  InitializeGame();
  EXPECT_EQ(SaveData::Instance->Level, 4);
  // Changed in memory only: if the save went through, the file would hold 0 coins instead of 25.
  SaveData::Instance->Coins = 0;
  EXPECT_FALSE(GSF_SaveLoad::SaveProgress());
  ResetProgress();
  EXPECT_EQ(bs::test::ReadFileBytes(SavePath()), SaveOf(4, 25));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Another copy of the game"));
}

// Starting a new game must not create the file either, since the folder belongs to the first copy.
TEST_F(SaveFaults, ASecondCopyOnAFreshFolderStartsANewGameWithoutAFile) {
  bs::test::OtherCopy first(dir.path());
  bs::DataDir::Set(dir.path());
  InitializeGame();
  ASSERT_TRUE(SaveData::Instance);
  EXPECT_EQ(SaveData::Instance->Level, 1);
  EXPECT_FALSE(fs::exists(SavePath()));
}

// The damaged file can't be loaded, so a new game starts at level 1. Setting the file aside would
// be a write to the other copy's folder, so it stays in place with its bytes unchanged.
TEST_F(SaveFaults, ADamagedSaveSeenByASecondCopyIsNotMoved) {
  bs::test::WriteFileBytes(SavePath(), "damaged");
  bs::test::OtherCopy first(dir.path());
  bs::DataDir::Set(dir.path());
  InitializeGame();
  EXPECT_EQ(SaveData::Instance->Level, 1);
  EXPECT_EQ(bs::test::ReadFileBytes(SavePath()), "damaged");
  EXPECT_TRUE(bs::files::DamagedCopies(SavePath()).empty());
}

}  // namespace
