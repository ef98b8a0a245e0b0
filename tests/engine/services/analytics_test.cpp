/*
 * Checks that analytics events land as JSON lines in the data folder and are echoed to the log.
 * Each test first puts a temporary data folder in place, lets the static Analytics write there,
 * then reads the file back one line at a time. Analytics keeps its state between tests, so those
 * that depend on a fresh start call Reset once the folder exists.
 */
#include "engine/services/Analytics.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/log/Log.h"
#include "tests/support/StoreSupport.h"

namespace bs {
namespace {

// parse throws on an incomplete value, so an event broken across two lines fails here already.
std::vector<nlohmann::json> Lines(const std::string& path) {
  std::vector<nlohmann::json> out;
  std::istringstream in(test::ReadFileBytes(path));
  for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
  return out;
}

TEST(Analytics, EachProgressionEventIsOneJsonLineInTheDataFolder) {
  test::TempDataDir dir;
  Analytics::Reset();
  LogCapture log;
  Analytics::ProgressionEvent(ProgressionStatus::Start, "House Design Level 1 Start");
  Analytics::ProgressionEvent(ProgressionStatus::Start, "House Design Level 1Win");
  EXPECT_EQ(Analytics::FilePath(), dir.File("analytics.jsonl"));
  auto lines = Lines(dir.File("analytics.jsonl"));
  // Exactly two: sending events without Initialize adds no "initialize" line.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["event"], "progression");
  EXPECT_EQ(lines[0]["status"], "Start");
  EXPECT_EQ(lines[0]["text"], "House Design Level 1 Start");
  EXPECT_EQ(lines[1]["text"], "House Design Level 1Win");
  EXPECT_TRUE(log.Contains("House Design Level 1 Start"));
  EXPECT_TRUE(log.Contains("House Design Level 1Win"));
}

TEST(Analytics, StatusNamesAndInitialisationOnce) {
  test::TempDataDir dir;
  Analytics::Reset();
  EXPECT_FALSE(Analytics::initialized());
  Analytics::Initialize();
  Analytics::Initialize();
  EXPECT_TRUE(Analytics::initialized());
  Analytics::ProgressionEvent(ProgressionStatus::Complete, "a");
  Analytics::ProgressionEvent(ProgressionStatus::Fail, "b");
  auto lines = Lines(dir.File("analytics.jsonl"));
  // Two Initialize calls and two events give three lines, so the second Initialize wrote nothing.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["event"], "initialize");
  EXPECT_EQ(lines[1]["status"], "Complete");
  EXPECT_EQ(lines[2]["status"], "Fail");
}

TEST(Analytics, AwkwardTextsStayOneLineAndReadBack) {
  test::TempDataDir dir;
  struct Case {
    std::string text, readBack;
  };
  // The byte FF is not valid UTF-8 and reads back as U+FFFD, which is EF BF BD. An empty text
  // still makes an event.
  for (const Case& c : {Case{"say \"hi\"\nnext line\t\\", "say \"hi\"\nnext line\t\\"},
                        Case{"Bad \xff byte", "Bad \xEF\xBF\xBD byte"}, Case{"", ""}}) {
    Analytics::ProgressionEvent(ProgressionStatus::Start, c.text);
    auto lines = Lines(dir.File("analytics.jsonl"));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["text"], c.readBack);
  }
  // Three cases, three lines: the newline in the first text was escaped and did not split its
  // event.
  EXPECT_EQ(Lines(dir.File("analytics.jsonl")).size(), 3u);
}

TEST(Analytics, AnUnwritableFolderIsReportedNotFatal) {
  test::TempDataDir dir;
  // A folder where the file should be: it cannot be opened for writing.
  std::filesystem::create_directories(dir.File("analytics.jsonl"));
  LogCapture log;
  Analytics::ProgressionEvent(ProgressionStatus::Start, "Main Menu");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Analytics: cannot write"));
  EXPECT_TRUE(log.Contains("Main Menu"));
}

}  // namespace
}  // namespace bs
