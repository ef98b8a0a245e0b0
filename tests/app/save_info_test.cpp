// buildsite --save-info reports the save and changes nothing in the data folder, whatever
// state it finds it in.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "game/core/SaveData.h"
#include "tests/support/GameProcess.h"
#include "tests/support/StoreSupport.h"

namespace {

namespace fs = std::filesystem;

// Every entry under `dir` with its bytes, to compare before and after.
std::vector<std::pair<std::string, std::string>> Snapshot(const std::string& dir) {
  std::vector<std::pair<std::string, std::string>> all;
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  std::error_code ec;
  for (const auto& e : fs::recursive_directory_iterator(dir, ec))
    all.emplace_back(e.path().string(),
                     e.is_regular_file() ? bs::test::ReadFileBytes(e.path()) : "<folder>");
  // Directory iteration has no fixed order, so two snapshots of the same folder compare equal just
  // after sorting.
  std::sort(all.begin(), all.end());
  return all;
}

TEST(SaveInfo, ReportsWithoutChangingAnything) {
  game::SaveData record;
  record.Level = 5;
  record.Coins = 120;
  std::string good = record.Serialize();
  // One state of the data folder, with the exit code and the pieces of output expected for it. A
  // damaged save exits with 1; a missing one is a normal state and exits with 0.
  struct Case {
    const char* what;
    std::string save;  // empty: no save file
    bool damagedCopy;
    int exitCode;
    std::vector<std::string> said;
  };
  // The first damaged save is a real record cut to its first 40 bytes, the second is text that was
  // never a record.
  const Case cases[] = {
      {"a good save", good, false, 0, {"Level: 5", "Coins: 120"}},
      {"a damaged save",
       good.substr(0, 40),
       false,
       1,
       {"The save file is damaged", "Nothing was changed."}},
      {"a damaged save and an older copy",
       "garbage",
       true,
       1,
       {"The save file is damaged", "Damaged copy kept: ", "SavedGame.gd.damaged.1"}},
      {"no save yet", "", false, 0, {"No save yet: a new game starts at level 1 with 0 coins"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bs::test::TempDataDir tmp;
    std::string data = tmp.File("data");
    fs::create_directories(data);
    // An empty string means the file is not created at all, which differs from a save file of zero
    // length.
    if (!c.save.empty()) bs::test::WriteFileBytes(data + "/SavedGame.gd", c.save);
    if (c.damagedCopy) bs::test::WriteFileBytes(data + "/SavedGame.gd.damaged.1", "old");
    auto before = Snapshot(data);
    // The output goes beside the data folder, not into it, or the log itself would show up as a
    // change in the second snapshot.
    std::string out = tmp.File("out.txt");
    int status = bs::test::RunGame({"--save-info", "--data-dir", data}, out);
    std::string said = bs::test::ReadFileBytes(out);
    // The exit code has a meaning just when the process ended by itself, so this has to hold
    // before the next check.
    ASSERT_TRUE(WIFEXITED(status)) << said;
    EXPECT_EQ(WEXITSTATUS(status), c.exitCode) << said;
    EXPECT_NE(said.find("Save file: " + data + "/SavedGame.gd"), std::string::npos) << said;
    for (const std::string& s : c.said) EXPECT_NE(said.find(s), std::string::npos) << said;
    // Paths and bytes are both compared, so an added, removed, renamed or rewritten file fails the
    // test.
    EXPECT_EQ(Snapshot(data), before);
  }
}

TEST(SaveInfo, AFolderThatIsNotThereIsNotMade) {
  bs::test::TempDataDir tmp;
  // Two missing levels. The check at the end looks for the outer one, so creating even the parent
  // folder would fail.
  std::string data = tmp.File("not/yet");
  int status = bs::test::RunGame({"--save-info", "--data-dir", data}, tmp.File("out.txt"));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_FALSE(fs::exists(tmp.File("not")));
}

}  // namespace
