// The data folder's files under strain: two writers at once, a second copy of the game, pipes
// and folders where files should be, files out of reach, and the log and analytics files
// growing for ever.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/services/Analytics.h"
#include "engine/services/ScheduledNotifications.h"
#include "engine/services/Services.h"
#include "engine/store/DataDir.h"
#include "engine/store/Files.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/PrefsFile.h"
#include "tests/support/StoreSupport.h"

namespace {

using bs::DataDir;
using bs::PlayerPrefs;
namespace fs = std::filesystem;
namespace files = bs::files;

// What writer `w` writes in round `r`: a first line naming both, then a body that follows from
// it, long enough that a file written by halves cannot pass for a whole one.
std::string Payload(int w, int r) {
  std::string head = "writer " + std::to_string(w) + " round " + std::to_string(r) + "\n";
  std::string body(24 * 1024, static_cast<char>('a' + (w * 7 + r) % 26));
  return head + body + "\nend\n";
}

bool IsWholePayload(const std::string& bytes) {
  int w = 0, r = 0;
  if (std::sscanf(bytes.c_str(), "writer %d round %d", &w, &r) != 2) return false;
  return bytes == Payload(w, r);
}

TEST(DataFolderFiles, TwoWritersAtOnceNeverLeaveAHalfWrittenFile) {
  bs::test::TempDataDir dir;
  std::string path = dir.File("shared.txt");
  ASSERT_TRUE(bs::test::TempFilesIn(dir.path()).empty());
  std::string error;
  ASSERT_TRUE(files::WriteAtomically(path, Payload(0, 0), error)) << error;
  constexpr int kRounds = 200;
  std::vector<pid_t> writers;
  for (int w = 1; w <= 2; ++w) {
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      std::string e;
      int failed = 0;
      for (int r = 0; r < kRounds; ++r)
        if (!files::WriteAtomically(path, Payload(w, r), e)) ++failed;
      ::_exit(failed == 0 ? 0 : 3);
    }
    writers.push_back(pid);
  }
  // Read all along, as a third copy starting up would.
  int reads = 0, bad = 0;
  for (;;) {
    bool running = false;
    for (pid_t p : writers) {
      siginfo_t info = {};
      // Looked at, not reaped: the exit status is checked below.
      running |= ::waitid(P_PID, p, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
    }
    std::string bytes, e;
    ASSERT_TRUE(files::ReadAll(path, 1 << 20, bytes, e)) << e;
    ++reads;
    if (!IsWholePayload(bytes)) ++bad;
    if (!running) break;
    ::usleep(500);  // leaves the writers the processor on a small machine
  }
  // Neither writer had a write fail: the other's never took its file away.
  for (pid_t p : writers) {
    int status = 0;
    ::waitpid(p, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  EXPECT_EQ(bad, 0) << "of " << reads << " reads";
  std::string last = bs::test::ReadFileBytes(path);
  EXPECT_TRUE(IsWholePayload(last));
  EXPECT_NE(last, Payload(0, 0));
  EXPECT_TRUE(bs::test::TempFilesIn(dir.path()).empty());
}

TEST(DataFolderFiles, TempFilesLeftByACutShortWriteGoAtTheNextStart) {
  bs::test::TempDataDir dir;
  struct Entry {
    const char* name;
    bool isFolder;
    bool removed;
  };
  const Entry entries[] = {
      {"SavedGame.gd.tmp.a1B2c3", false, true},
      {"preferences.txt.tmp.ZZ9x0q", false, true},
      {"SavedGame.gd.tmp", false, true},  // the fixed name of older versions
      {"SavedGame.gd", false, false},
      {"SavedGame.gd.damaged.1", false, false},
      {"notes.tmp.txt", false, false},
      {"preferences.txt.tmp.abc", false, false},  // not a name of ours
      {"folder.tmp.a1B2c3", true, false},         // only files are removed
  };
  for (const Entry& e : entries) {
    if (e.isFolder)
      fs::create_directories(dir.File(e.name));
    else
      bs::test::WriteFileBytes(dir.File(e.name), "x");
  }
  bs::LogCapture log;
  DataDir::Set(dir.path());
  DataDir::Path();
  for (const Entry& e : entries) EXPECT_EQ(!fs::exists(dir.File(e.name)), e.removed) << e.name;
  EXPECT_TRUE(log.Contains("Removed 3 temporary file(s)"));
}

TEST(DataFolderFiles, ASecondCopySaysSoAndWritesNothing) {
  bs::test::TempDataDir dir;
  std::string prefsPath = dir.File(PlayerPrefs::kFileName);
  std::string good = bs::EncodePrefs({{"a", {false, 1, ""}}});
  bs::test::WriteFileBytes(prefsPath, good);
  bs::test::WriteFileBytes(dir.File("SavedGame.gd.tmp.a1B2c3"), "the first copy's write");
  bs::test::WriteFileBytes(dir.File("notifications.json"), "{ damaged");
  auto before = [&] {
    std::vector<std::pair<std::string, std::string>> all;
    for (const auto& e : fs::directory_iterator(dir.path()))
      all.emplace_back(e.path().filename(), bs::test::ReadFileBytes(e.path()));
    std::sort(all.begin(), all.end());
    return all;
  };
  auto was = before();

  bs::test::OtherCopy first(dir.path());
  bs::LogCapture log;
  DataDir::Set(dir.path());
  EXPECT_FALSE(DataDir::Writable());
  EXPECT_EQ(log.Count("Another copy of the game is using the data folder"), 1);
  // It still plays: the first copy's preferences are read...
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
  PlayerPrefs::SetInt("a", 2);
  // ...but nothing is written: no preferences, no log, no analytics, no reminders, and the
  // first copy's unfinished write and damaged files are left alone.
  EXPECT_FALSE(PlayerPrefs::Save());
  bs::Log::Info("a line of the second copy");
  bs::Analytics::ProgressionEvent(bs::ProgressionStatus::Start, "second copy");
  {
    bs::ScheduledNotifications n(dir.File("notifications.json"), nullptr);
    n.CancelAll();
  }
  EXPECT_EQ(before(), was);
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
}

TEST(DataFolderFiles, TheLockGoesWithTheFolderAndComesBackWhenTheOtherCopyEnds) {
  bs::test::TempDataDir dir;
  {
    bs::test::OtherCopy first(dir.path());
    DataDir::Set(dir.path());
    EXPECT_FALSE(DataDir::Writable());
  }
  DataDir::Set(dir.path());  // the game started again once the other copy had closed
  EXPECT_TRUE(DataDir::Writable());
  PlayerPrefs::SetInt("a", 5);
  EXPECT_TRUE(PlayerPrefs::Save());
  // While this copy holds the folder, another one cannot take it.
  int fd = ::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY);
  EXPECT_NE(::flock(fd, LOCK_EX | LOCK_NB), 0);
  ::close(fd);
}

// Runs `body` in a child process that a hang cannot keep: the alarm ends it.
#define EXPECT_RETURNS_IN_TIME(body) \
  EXPECT_EXIT(                       \
      {                              \
        ::alarm(5);                  \
        body;                        \
        std::exit(0);                \
      },                             \
      testing::ExitedWithCode(0), "")

TEST(DataFolderFiles, APipeInPlaceOfAFileIsRefusedAndNeverWaitedOn) {
  const char* names[] = {PlayerPrefs::kFileName, DataDir::kLogFile, bs::Analytics::kFileName,
                         "notifications.json"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    bs::test::TempDataDir dir;
    std::string path = dir.File(name);
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    EXPECT_RETURNS_IN_TIME({
      bs::LogCapture log;
      DataDir::Set(dir.path());
      DataDir::Path();
      bs::Log::Info("a line");
      PlayerPrefs::GetInt("a");
      bs::Analytics::ProgressionEvent(bs::ProgressionStatus::Start, "x");
      bs::Analytics::ProgressionEvent(bs::ProgressionStatus::Start, "y");
      bs::ScheduledNotifications n(dir.File("notifications.json"), nullptr);
      n.CancelAll();  // writes the schedule back
      PlayerPrefs::SetInt("a", 1);
      PlayerPrefs::Save();
      // The reader that reached the pipe said why, once.
      if (std::string(name) != DataDir::kLogFile && log.Count("not a regular file") != 1)
        std::exit(4);
    });
    // Left where it was: a pipe is not ours to move or replace.
    struct stat st;
    ASSERT_EQ(::lstat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
  }
}

TEST(DataFolderFiles, ALogThatCannotBeOpenedIsSaidOnStderrOnce) {
  bs::test::TempDataDir dir;
  std::string fifo = dir.File("pipe.log");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string paths[] = {dir.File("no/such/folder/buildsite.log"), fifo};
  for (const std::string& path : paths) {
    testing::internal::CaptureStderr();
    bs::Log::SetFile(path);
    bs::Log::Info("one");
    bs::Log::SetFile(path);  // the folder set up again: still said only once
    bs::Log::Info("two");
    std::string err = testing::internal::GetCapturedStderr();
    bs::Log::SetFile("");
    const std::string said = "the log file " + path + " cannot be written";
    size_t first = err.find(said);
    EXPECT_NE(first, std::string::npos) << err;
    EXPECT_EQ(err.find(said, first + 1), std::string::npos) << err;
  }
}

// Counts the bytes of a file and its older part.
size_t Bytes(const std::string& path) {
  std::error_code ec;
  auto n = fs::file_size(path, ec);
  return ec ? 0 : static_cast<size_t>(n);
}

TEST(DataFolderFiles, TheLogAndTheAnalyticsKeepOnlyTheirLastFewMegabytes) {
  bs::test::TempDataDir dir;
  DataDir::Path();
  std::string logPath = dir.File(DataDir::kLogFile);
  std::string analyticsPath = dir.File(bs::Analytics::kFileName);
  const std::string filler(1000, 'x');
  // Three times what one file may hold, so the older part has been replaced at least once.
  const int lines = static_cast<int>(3 * bs::Log::kMaxFileBytes / filler.size());
  for (int i = 0; i < lines; ++i) bs::Log::Info("line " + std::to_string(i) + " " + filler);
  for (int i = 0; i < lines; ++i)
    bs::Services::AnalyticsOut().Record({"progression", {{"text", filler + std::to_string(i)}}});
  bs::Log::Info("the last line");
  bs::Analytics::ProgressionEvent(bs::ProgressionStatus::Start, "the last event");

  for (const std::string& path : {logPath, analyticsPath}) {
    SCOPED_TRACE(path);
    EXPECT_LE(Bytes(path), bs::Log::kMaxFileBytes);
    EXPECT_GT(Bytes(path + ".1"), bs::Log::kMaxFileBytes / 2);
    EXPECT_LE(Bytes(path + ".1"), bs::Log::kMaxFileBytes);
    EXPECT_FALSE(fs::exists(path + ".2"));
  }
  std::string log = bs::test::ReadFileBytes(logPath);
  EXPECT_NE(log.find("the last line"), std::string::npos);
  EXPECT_EQ(log.find("line 0 "), std::string::npos);
  // Every line of either part is whole.
  for (const std::string& path : {logPath, logPath + ".1"}) {
    std::string bytes = bs::test::ReadFileBytes(path);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.back(), '\n');
    EXPECT_EQ(bytes.rfind("line ", 0), 0u) << path;
  }
  EXPECT_NE(bs::test::ReadFileBytes(analyticsPath).find("the last event"), std::string::npos);
}

TEST(DataFolderFiles, APreferenceFileOutOfReachIsLeftAloneAndNotSavedOver) {
  bs::test::TempDataDir dir;
  std::string path = dir.File(PlayerPrefs::kFileName);
  std::string good = bs::EncodePrefs({{"FirstProfile", {false, 1, ""}}});
  bs::test::WriteFileBytes(path, good);
  ::chmod(path.c_str(), 0);
  {
    bs::test::AsOrdinaryUser user(dir.path());
    bs::LogCapture log;
    DataDir::Set(dir.path());
    EXPECT_EQ(PlayerPrefs::GetInt("FirstProfile"), 0);
    EXPECT_TRUE(log.Contains(bs::LogLevel::Error, "left as it is"));
    PlayerPrefs::SetInt("FirstProfile", 1);
    PlayerPrefs::SetInt("other", 1);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(log.Contains(bs::LogLevel::Error, "kept for this run only"));
    EXPECT_TRUE(files::DamagedCopies(path).empty());
  }
  ::chmod(path.c_str(), 0600);
  EXPECT_EQ(bs::test::ReadFileBytes(path), good);
}

}  // namespace
