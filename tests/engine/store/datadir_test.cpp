/*
 * Checks how DataDir settles on a folder: from the environment, or from Set, which wins until
 * Clear hands the choice back. The folder is made by the first Path() call, not by Clear, and log
 * lines land in it from then on. Env keeps one test's variables from reaching the next, since the
 * environment is shared by the whole process.
 */
#include "engine/store/DataDir.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>

#include "engine/log/Log.h"
#include "tests/support/StoreSupport.h"

namespace {

using bs::DataDir;
namespace fs = std::filesystem;

// Sets environment variables for the lifetime of the object and restores them after.
class Env {
 public:
  void Set(const char* name, const char* value) {
    // Only the first Set of a name saves the old value, so a second Set cannot make the destructor
    // restore a test's own value.
    if (!saved_.count(name)) {
      const char* old = getenv(name);
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~Env() {
    for (auto& [name, value] : saved_) {
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
  }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

TEST(DataDir, EnvironmentChoosesTheFolder) {
  struct Case {
    const char* own;
    const char* xdg;
    const char* home;
    const char* expected;
  };
  // An empty variable counts as unset and a relative XDG path is passed over for HOME. Only the
  // folder named outright gets no "buildsite" added.
  const Case cases[] = {
      {"/srv/bs", "/x", "/home/p", "/srv/bs"},
      {nullptr, "/x/data", "/home/p", "/x/data/buildsite"},
      {"", "/x/data/", "/home/p", "/x/data/buildsite"},
      {nullptr, nullptr, "/home/p", "/home/p/.local/share/buildsite"},
      {nullptr, "relative/data", "/home/p", "/home/p/.local/share/buildsite"},
      {"/srv/a/../b/", nullptr, "/home/p", "/srv/b"},
  };
  for (const auto& c : cases) {
    Env env;
    env.Set(DataDir::kEnvVar, c.own);
    env.Set("XDG_DATA_HOME", c.xdg);
    env.Set("HOME", c.home);
    EXPECT_EQ(DataDir::FromEnvironment(), c.expected)
        << (c.own ? c.own : "-") << " " << (c.xdg ? c.xdg : "-");
  }
}

TEST(DataDir, FolderIsCreatedOnFirstUseAndReceivesTheLog) {
  bs::test::TempDataDir tmp;
  std::string folder = tmp.path() + "/nested/deeper";
  Env env;
  env.Set(DataDir::kEnvVar, folder.c_str());
  DataDir::Clear();
  EXPECT_FALSE(fs::exists(folder));
  EXPECT_EQ(DataDir::Path(), folder);
  EXPECT_TRUE(fs::is_directory(folder));
  bs::Log::Info("a line for the data folder's log");
  EXPECT_NE(bs::test::ReadFileBytes(folder + "/" + DataDir::kLogFile)
                .find("a line for the data folder's log"),
            std::string::npos);
  EXPECT_EQ(DataDir::File("SavedGame.gd"), folder + "/SavedGame.gd");
}

TEST(DataDir, SetOverridesTheEnvironment) {
  bs::test::TempDataDir a, b;
  Env env;
  env.Set(DataDir::kEnvVar, a.path().c_str());
  DataDir::Set(b.path());
  EXPECT_EQ(DataDir::Path(), b.path());
  DataDir::Clear();
  EXPECT_EQ(DataDir::Path(), a.path());
}

TEST(DataDir, UnusableFolderIsReportedAndPlayGoesOn) {
  bs::test::TempDataDir tmp;
  // A regular file as the parent makes creating the folder fail whatever the user's rights, even
  // for root.
  std::string file = tmp.File("a-file");
  bs::test::WriteFileBytes(file, "x");
  bs::LogCapture log;
  DataDir::Set(file + "/sub");
  EXPECT_EQ(DataDir::Path(), file + "/sub");
  EXPECT_TRUE(log.Contains(bs::LogLevel::Error, "data folder cannot be used"));
}

}  // namespace
