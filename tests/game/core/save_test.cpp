/*
 * Checks the save record's life on disk, from creation and loading through write-back, reset and
 * deletion, and then the defaults and resets of the preference keys. Each save test starts with an
 * empty data folder, a reset GameManager and no record in memory. It places bytes at the save path
 * where needed, runs the start-up or GSF_SaveLoad calls, and judges the result by file bytes, the
 * in-memory record and the captured log. The hand-written fresh file pins the exact output, while
 * ForeignSave supplies valid input that the game would not write itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/log/Log.h"
#include "engine/store/DataDir.h"
#include "engine/store/Files.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/GSF_SaveLoad.h"
#include "game/core/GameInit.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/SaveData.h"
#include "tests/support/StoreSupport.h"

using namespace game;

namespace {

namespace fs = std::filesystem;
using bs::LogLevel;

// The whole file for Level 1, Coins 0, written out by hand.
const std::string kFreshSaveFile = std::string(
    // header: type, root id 1, header id -1, version 1.0
    "\x00"
    "\x01\x00\x00\x00"
    "\xFF\xFF\xFF\xFF"
    "\x01\x00\x00\x00"
    "\x00\x00\x00\x00"
    // library 2 and its 64-byte name
    "\x0C"
    "\x02\x00\x00\x00"
    "\x40"
    "BuildSite, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null"
    // class SaveData, object 1, two members, both primitive Int32, in library 2
    "\x05"
    "\x01\x00\x00\x00"
    "\x08SaveData"
    "\x02\x00\x00\x00"
    "\x05Level"
    "\x05"
    "Coins"
    "\x00\x00"
    "\x08\x08"
    "\x02\x00\x00\x00"
    // Level 1, Coins 0, message end
    "\x01\x00\x00\x00"
    "\x00\x00\x00\x00"
    "\x0B",
    17 + 70 + 38 + 9);

// A save written by another program: another library, ids and member order.
std::string ForeignSave(int32_t level, int32_t coins) {
  // The explicit length of 17 (one type byte and four 4-byte integers) is needed because the
  // literal holds zero bytes. Without it the string would end at the first one and be empty.
  std::string s("\x00\x05\x00\x00\x00\xFF\xFF\xFF\xFF\x01\x00\x00\x00\x00\x00\x00\x00", 17);
  std::string lib = "Assembly-Other, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
  s += '\x0C';
  s += std::string("\x09\x00\x00\x00", 4);
  // The length prefix is a single byte; this name has 69 characters, so it fits.
  s += static_cast<char>(lib.size());
  s += lib;
  s += '\x05';
  s += std::string("\x05\x00\x00\x00", 4);
  s += "\x08SaveData";
  s += std::string("\x02\x00\x00\x00", 4);
  // The length byte stands in its own literal because a hex escape takes every hex digit that
  // follows, and the C of Coins is one. Before Level the escape ends by itself, since L is not a
  // hex digit.
  s += "\x05";
  s += "Coins\x05Level";
  s += std::string("\x00\x00\x08\x08\x09\x00\x00\x00", 8);
  // The values must follow the order of the names above, so coins go first. Each is written low
  // byte first: 250 becomes FA 00 00 00. The unsigned cast keeps the shift well defined for
  // negative values.
  for (int32_t v : {coins, level})
    for (int i = 0; i < 4; ++i)
      s += static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
  s += '\x0B';
  return s;
}

// GameManager and SaveData::Instance are static and outlive a test, so they are cleared here. The
// folder and log capture are members, built anew for each test before SetUp runs.
class SaveFile : public ::testing::Test {
 protected:
  void SetUp() override {
    GameManager::ResetForTests();
    SaveData::Instance.reset();
  }
  void TearDown() override { SaveData::Instance.reset(); }
  std::string SavePath() const { return dir.File("SavedGame.gd"); }
  // Decodes the file into a separate record, so a test can compare the disk with what it put in
  // memory. It uses EXPECT because gtest's ASSERT macros cannot be used in a function that returns
  // a value.
  SaveData FileRecord() const {
    SaveData r;
    std::string error;
    EXPECT_TRUE(SaveData::Deserialize(bs::test::ReadFileBytes(SavePath()), r, error)) << error;
    return r;
  }

  bs::test::TempDataDir dir;
  bs::LogCapture log;
};

TEST_F(SaveFile, FirstRunWritesTheFreshRecordByteForByte) {
  EXPECT_TRUE(EnsureGameInitialized());
  EXPECT_EQ(GSF_SaveLoad::GetSavePath(), SavePath());
  EXPECT_EQ(bs::test::ReadFileBytes(SavePath()), kFreshSaveFile);
  // The following lines dereference the record, so a missing one has to end the test here.
  ASSERT_TRUE(SaveData::Instance);
  EXPECT_EQ(SaveData::Instance->Level, 1);
  EXPECT_EQ(SaveData::Instance->Coins, 0);
  EXPECT_TRUE(GameManager::Instance().Initialized);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "New Game Creation Successful --> " + SavePath()));
}

// The foreign file stores Coins before Level, so members have to be matched by name. A reader
// going by position would give Level 250 and Coins 6.
TEST_F(SaveFile, ExistingFileIsLoadedWhateverLibraryWroteIt) {
  bs::test::WriteFileBytes(SavePath(), ForeignSave(6, 250));
  InitializeGame();
  ASSERT_TRUE(SaveData::Instance);
  EXPECT_EQ(SaveData::Instance->Level, 6);
  EXPECT_EQ(SaveData::Instance->Coins, 250);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Game Load Successful --> " + SavePath()));
  // Loading does not rewrite the file.
  EXPECT_EQ(bs::test::ReadFileBytes(SavePath()), ForeignSave(6, 250));
}

TEST_F(SaveFile, ChangesAreWrittenBackWhole) {
  InitializeGame();
  // The two ends of the 32-bit range would show a lost sign or a narrowed value after the round
  // trip.
  SaveData::Instance->Level = INT32_MAX;
  SaveData::Instance->Coins = INT32_MIN;
  ASSERT_TRUE(GSF_SaveLoad::SaveProgress());
  SaveData back = FileRecord();
  EXPECT_EQ(back.Level, INT32_MAX);
  EXPECT_EQ(back.Coins, INT32_MIN);
  // A finished save must leave no temporary file beside the real one.
  EXPECT_TRUE(bs::test::TempFilesIn(dir.path()).empty());
}

TEST_F(SaveFile, InitialisationRunsOncePerProcess) {
  EXPECT_TRUE(EnsureGameInitialized());
  SaveData::Instance->Coins = 30;  // changed in memory by the first scene
  // If the second call loaded again, Coins would turn from 30 to 9 and a second success line would
  // appear in the log.
  bs::test::WriteFileBytes(SavePath(), ForeignSave(9, 9));
  EXPECT_FALSE(EnsureGameInitialized());  // a second scene starts
  EXPECT_EQ(SaveData::Instance->Coins, 30);
  EXPECT_EQ(log.Count("Successful -->"), 1);
}

TEST_F(SaveFile, UnreadableFileIsKeptAsideAndANewGameStarts) {
  std::string valid = ForeignSave(4, 4);
  std::string otherClass = valid;
  // The replacement is also eight characters long, so the length prefixes stay right and the class
  // name is the only thing wrong.
  otherClass.replace(otherClass.find("SaveData"), 8, "SaveDatb");
  // Each entry breaks the format differently. The truncated one loses the end marker and the last
  // two bytes of Level; the trailing one is a complete save with one byte too many.
  const std::pair<const char*, std::string> cases[] = {
      {"garbage", "this is not a save file"},
      {"truncated", valid.substr(0, valid.size() - 3)},
      {"empty", ""},
      {"another class", otherClass},
      {"trailing bytes", valid + "x"},
  };
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    // A folder for each case makes the kept copy's number start at 1 every time. The path must
    // come from this folder, not from SavePath, which names the fixture's.
    bs::test::TempDataDir own;
    std::string path = own.File("SavedGame.gd");
    bs::test::WriteFileBytes(path, bytes);
    // Without this reset the manager would still count as initialised from the case before, and
    // the new file would not be read.
    GameManager::ResetForTests();
    log.Clear();
    InitializeGame();
    ASSERT_TRUE(SaveData::Instance);
    EXPECT_EQ(SaveData::Instance->Level, 1);
    EXPECT_EQ(SaveData::Instance->Coins, 0);
    EXPECT_TRUE(GameManager::Instance().Initialized);
    EXPECT_TRUE(log.Contains(LogLevel::Error, path));
    EXPECT_EQ(bs::test::ReadFileBytes(path + ".damaged.1"), bytes);
    EXPECT_EQ(bs::test::ReadFileBytes(path), kFreshSaveFile);
  }
}

TEST_F(SaveFile, UnreadableFileThatCannotBeKeptAsideIsLeftAlone) {
  bs::test::WriteFileBytes(SavePath(), "damaged");
  bs::test::BlockDamagedNames(SavePath());
  InitializeGame();
  ASSERT_TRUE(SaveData::Instance);
  EXPECT_EQ(SaveData::Instance->Level, 1);
  EXPECT_EQ(bs::test::ReadFileBytes(SavePath()), "damaged");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "left as it is"));
  // The next win's save must not write over the bytes that could not be kept: progress stays
  // in memory for this run, and the game says so.
  SaveData::Instance->Level = 3;
  // Start-up has already logged an error, so the log is emptied to make sure the next message
  // comes from the refused save.
  log.Clear();
  EXPECT_FALSE(GSF_SaveLoad::SaveProgress());
  EXPECT_EQ(bs::test::ReadFileBytes(SavePath()), "damaged");
  EXPECT_EQ(SaveData::Instance->Level, 3);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "kept for this run only"));
}

TEST_F(SaveFile, EveryDamagedCopyIsKeptUnderItsOwnNameAndTheOldestGoFirst) {
  // Seven starts, each finding a save damaged in its own way.
  std::vector<std::string> damaged;
  for (int i = 0; i < 7; ++i) damaged.push_back("damaged save number " + std::to_string(i));
  // A copy kept by an older version of the game counts as the oldest.
  bs::test::WriteFileBytes(SavePath() + ".damaged", "kept by an older version");
  for (const std::string& bytes : damaged) {
    bs::test::WriteFileBytes(SavePath(), bytes);
    // Stands for a new process, so that each damaged file is met by a real start-up.
    GameManager::ResetForTests();
    InitializeGame();
  }
  // The newest five are kept, each under its own name, in order; the older ones are gone.
  std::vector<std::string> kept = bs::files::DamagedCopies(SavePath());
  ASSERT_EQ(kept.size(), 5u);
  for (size_t i = 0; i < kept.size(); ++i) {
    // Numbers keep rising and are not reused: seven starts give 1 to 7, and the newest five are 3
    // to 7. For i = 0 the name ends in 3 and the bytes are those of damaged[2], the third start.
    EXPECT_EQ(kept[i], SavePath() + ".damaged." + std::to_string(i + 3));
    EXPECT_EQ(bs::test::ReadFileBytes(kept[i]), damaged[i + 2]);
  }
  EXPECT_FALSE(fs::exists(SavePath() + ".damaged"));
  EXPECT_EQ(bs::test::ReadFileBytes(SavePath()), kFreshSaveFile);
}

TEST_F(SaveFile, ADamagedSaveWhoseKeptNameIsTakenGoesUnderAnotherFreeName) {
  bs::test::WriteFileBytes(SavePath(), "damaged");
  // A folder with something in it occupies the first name, and a plain file removal or rename
  // cannot displace it. The copy has to move on to number 2 and leave the folder untouched.
  fs::create_directories(SavePath() + ".damaged.1/full");
  InitializeGame();
  EXPECT_EQ(bs::test::ReadFileBytes(SavePath() + ".damaged.2"), "damaged");
  EXPECT_TRUE(fs::is_directory(SavePath() + ".damaged.1/full"));
  EXPECT_EQ(bs::test::ReadFileBytes(SavePath()), kFreshSaveFile);
}

TEST_F(SaveFile, FailedWriteIsLoggedAndTheRecordStaysInMemory) {
  for (bs::test::WriteFault f : bs::test::WriteFaults()) {
    SCOPED_TRACE(static_cast<int>(f));
    bs::test::TempDataDir own;
    std::string path = own.File("SavedGame.gd");
    GameManager::ResetForTests();
    InitializeGame();
    SaveData::Instance->Coins = 75;
    {
      // The fault covers only this block, so the set-up before it and the retry after it work on a
      // normal folder.
      bs::test::InjectedWriteFault fault(f, own.path(), path);
      log.Clear();
      EXPECT_FALSE(GSF_SaveLoad::SaveProgress());
      EXPECT_TRUE(log.Contains(LogLevel::Error, "Progress not saved"));
      EXPECT_EQ(SaveData::Instance->Coins, 75);
      // Healing comes before the read, since the fault may have put the file itself out of reach.
      fault.Heal();
      // Not every fault leaves the former file in place, so its bytes are compared only where the
      // fault promises that.
      if (fault.keepsOldFile()) {
        EXPECT_EQ(bs::test::ReadFileBytes(path), kFreshSaveFile);
      }
    }
    // A failed write must not block later ones: once the cause is gone, the same record, still
    // holding 75 coins, reaches the disk.
    EXPECT_TRUE(GSF_SaveLoad::SaveProgress());
    SaveData back;
    std::string error;
    ASSERT_TRUE(SaveData::Deserialize(bs::test::ReadFileBytes(path), back, error)) << error;
    EXPECT_EQ(back.Coins, 75);
  }
}

TEST_F(SaveFile, FirstRunInAFolderThatCannotBeWrittenStillGivesARecord) {
  bs::DataDir::Path();  // set up, then taken away
  // This fault lasts to the end of the test, so the first save fails and the record exists in
  // memory alone.
  bs::test::InjectedWriteFault fault(bs::test::WriteFault::FolderGone, dir.path(), SavePath());
  InitializeGame();
  ASSERT_TRUE(SaveData::Instance);
  EXPECT_EQ(SaveData::Instance->Level, 1);
  EXPECT_TRUE(GameManager::Instance().Initialized);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Progress not saved"));
}

TEST_F(SaveFile, ProgressResetRewritesTheFileAndLeavesPreferencesAlone) {
  InitializeGame();
  SaveData::Instance->Level = 7;
  SaveData::Instance->Coins = 120;
  ASSERT_TRUE(GSF_SaveLoad::SaveProgress());
  PrefKeys::HospitalLocked.Set(1);
  PrefKeys::CastleProgression.Set(4);
  PrefKeys::ModeCertificate[2].Set(1);
  // The first start logged the same creation message, which would otherwise satisfy the check
  // after the reset.
  log.Clear();
  ResetProgress();
  EXPECT_EQ(bs::test::ReadFileBytes(SavePath()), kFreshSaveFile);
  EXPECT_EQ(SaveData::Instance->Level, 1);
  EXPECT_EQ(SaveData::Instance->Coins, 0);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "New Game Creation Successful --> " + SavePath()));
  EXPECT_EQ(PrefKeys::HospitalLocked.Get(), 1);
  EXPECT_EQ(PrefKeys::CastleProgression.Get(), 4);
  EXPECT_EQ(PrefKeys::ModeCertificate[2].Get(), 1);
}

TEST_F(SaveFile, ProgressResetWhenTheFileWillNotGoStillStartsOver) {
  // A folder in the file's place cannot be deleted as a file; the fresh record must win.
  fs::create_directories(SavePath() + "/x");
  // The record is set directly, without a start-up, and given a level other than 1 so that the
  // reset is visible. The inner folder x keeps the one at the save path from being removed as if
  // it were empty.
  SaveData::Instance = std::make_unique<SaveData>();
  SaveData::Instance->Level = 5;
  ResetProgress();
  EXPECT_EQ(SaveData::Instance->Level, 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Progress not deleted"));
}

TEST_F(SaveFile, DeleteProgressRemovesOnlyTheSave) {
  EXPECT_TRUE(GSF_SaveLoad::DeleteProgress());  // nothing there: nothing happens
  InitializeGame();
  bs::test::WriteFileBytes(SavePath() + ".damaged", "old");
  EXPECT_TRUE(GSF_SaveLoad::DeleteProgress());
  EXPECT_FALSE(fs::exists(SavePath()));
  EXPECT_TRUE(fs::exists(SavePath() + ".damaged"));
}

TEST_F(SaveFile, SaveWithoutARecordIsRefused) {
  // SetUp leaves the record null, and no start-up has run to fill it. The save must refuse and
  // create no file.
  EXPECT_FALSE(GSF_SaveLoad::SaveProgress());
  EXPECT_FALSE(fs::exists(SavePath()));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "No save record"));
}

TEST(PrefKeysTable, MissingKeysReadTheirDefaults) {
  bs::test::TempDataDir dir;
  std::set<std::string> names;
  for (const auto& k : PrefKeys::kAll) {
    // The second member returned by insert is false when the name is already in the set, which
    // catches two keys sharing one stored value.
    EXPECT_TRUE(names.insert(k.name).second) << "twice: " << k.name;
    // String keys have no integer default to compare, so they are left out of the GetInt check.
    if (k.type == PrefKeys::PrefType::String) continue;
    int expected = std::string(k.name) == "PlayerAge" ? 5 : 0;
    EXPECT_EQ(bs::PlayerPrefs::GetInt(k.name, k.intDefault), expected) << k.name;
  }
  EXPECT_EQ(PrefKeys::PlayerAge.Get(), 5);
  EXPECT_EQ(PrefKeys::PlayerName.Get(), "Guest");
  EXPECT_EQ(PrefKeys::SelectedMode.Get(), 0);
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(PrefKeys::ModeCertificate[i].name, "ModeCertificate" + std::to_string(i));
}

TEST(PrefKeysTable, LevelStartResetsOnlyTheSharedCounters) {
  bs::test::TempDataDir dir;
  // Six differs from both reset values, 0 and 3, so a counter that was skipped still reads 6 and
  // fails.
  for (const IntPref& k :
       {PrefKeys::rodDrop, PrefKeys::rodPick, PrefKeys::fencePick, PrefKeys::PaintValue,
        PrefKeys::f_Drop, PrefKeys::f_Pick, PrefKeys::mc_Value, PrefKeys::SelectedMode,
        PrefKeys::HospitalProgression})
    k.Set(6);
  PrefKeys::ResetLevelCounters();
  EXPECT_EQ(PrefKeys::rodDrop.Get(), 0);
  // The two pick counters restart at 3, not at 0 like the others.
  EXPECT_EQ(PrefKeys::rodPick.Get(), 3);
  EXPECT_EQ(PrefKeys::fencePick.Get(), 3);
  EXPECT_EQ(PrefKeys::fenceDrop.Get(), 0);
  EXPECT_EQ(PrefKeys::DestroyMap.Get(), 0);
  EXPECT_EQ(PrefKeys::PaintValue.Get(), 0);
  // The footpath and repair tallies belong to one play of a level too.
  EXPECT_EQ(PrefKeys::f_Drop.Get(), 0);
  EXPECT_EQ(PrefKeys::f_Pick.Get(), 0);
  EXPECT_EQ(PrefKeys::mc_Value.Get(), 0);
  // The player's choice and progress are not level counters.
  EXPECT_EQ(PrefKeys::SelectedMode.Get(), 6);
  EXPECT_EQ(PrefKeys::HospitalProgression.Get(), 6);
}

}  // namespace
