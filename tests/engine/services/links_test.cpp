/*
 * Checks which addresses may be opened and how the desktop opener hands one to xdg-open. The first
 * tests go through Services::Links() with a recording backend, so they see both the answer and
 * what reached the backend. The last ones call the xdg opener directly and change PATH to decide
 * which program it finds, putting PATH back before they check anything.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/log/Log.h"
#include "engine/services/RealServices.h"
#include "engine/services/RecordingServices.h"
#include "tests/support/StoreSupport.h"

namespace bs {
namespace {

TEST(Links, OnlySafeHttpsAddressesReachTheBackend) {
  struct Case {
    const char* url;
    bool opens;
  };
  // The scheme must be lower-case https with a host after it. User names, spaces, line breaks,
  // quotes and backticks are refused, while a port, query and fragment are accepted.
  const Case cases[] = {
      {"https://buildsite.example/privacy", true},
      {"https://buildsite.example:8443/terms?lang=en#top", true},
      {"https://store.example/app/details?id=site.build&hl=en", true},
      {"http://buildsite.example/privacy", false},
      {"HTTPS://buildsite.example/", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"https:///path", false},
      {"https://user@evil.example/", false},
      {"https://buildsite.example/a b", false},
      {"https://buildsite.example/a\nb", false},
      {"https://buildsite.example/\"; rm -rf ~", false},
      {"https://buildsite.example/`id`", false},
      {" https://buildsite.example/", false},
      {"--help", false},
      {"", false},
  };
  RecordingServices services;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    // Cleared for each address, so the size below counts this case alone.
    services.links->opened.clear();
    EXPECT_EQ(IsSafeHttpsLink(c.url), c.opens);
    EXPECT_EQ(Services::Links().Open(c.url), c.opens);
    EXPECT_EQ(services.links->opened.size(), c.opens ? 1u : 0u);
  }
}

TEST(Links, ARefusedAddressIsLoggedOnOneReadableLine) {
  RecordingServices services;
  LogCapture log;
  // Printed as it stands, the line break would make the rest look like a log entry of its own.
  EXPECT_FALSE(Services::Links().Open("ftp://x\nError: forged line"));
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
  EXPECT_EQ(log.lines()[0].text.find('\n'), std::string::npos);
}

// The desktop opener gets the address as its one argument: nothing in it is run, whatever
// shell-like text it holds. A stand-in xdg-open on PATH writes down what it was given.
TEST(Links, TheDesktopOpenerGetsTheAddressAsOneArgumentWithoutAShell) {
  test::TempDataDir dir;
  std::string bin = dir.File("bin");
  std::filesystem::create_directories(bin);
  std::string out = dir.File("argv.txt");
  std::string marker = dir.File("ran");
  {
    // The block closes the script before it is run; a file still open for writing cannot be
    // executed.
    std::ofstream script(bin + "/xdg-open");
    // The script writes to a temporary name and then renames it, so once the output file exists
    // its content is complete.
    script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out << ".tmp'\nmv '" << out
           << ".tmp' '" << out << "'\n";
  }
  std::filesystem::permissions(bin + "/xdg-open", std::filesystem::perms::owner_all);
  std::string oldPath = getenv("PATH") ? getenv("PATH") : "";
  setenv("PATH", (bin + ":" + oldPath).c_str(), 1);

  // A shell would run the $(touch...) part and create the marker file, with $IFS serving as the
  // space.
  std::string url = "https://buildsite.example/a$(touch$IFS" + marker + ")&b=1;id";
  auto opener = MakeXdgLinkOpener();
  bool opened = opener->Open(url);
  // Restored before the assertions, since a failed ASSERT leaves the test at once.
  setenv("PATH", oldPath.c_str(), 1);
  ASSERT_TRUE(opened);
  // The opener may return before the script has finished, so wait up to five seconds for its file.
  for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(std::filesystem::exists(out));
  // The first line is the argument count, the second the unchanged address.
  EXPECT_EQ(test::ReadFileBytes(out), "1\n" + url + "\n");
  EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST(Links, AMissingDesktopOpenerIsAFailureNotACrash) {
  test::TempDataDir dir;
  std::string oldPath = getenv("PATH") ? getenv("PATH") : "";
  // PATH holds just the empty temporary folder, so no xdg-open can be found.
  setenv("PATH", dir.path().c_str(), 1);
  LogCapture log;
  auto opener = MakeXdgLinkOpener();
  bool opened = opener->Open("https://buildsite.example/");
  setenv("PATH", oldPath.c_str(), 1);
  EXPECT_FALSE(opened);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "could not open"));
}

}  // namespace
}  // namespace bs
