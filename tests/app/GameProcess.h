// Starts the game executable as its own process, with a data folder of the test's choosing.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace apptest {

inline std::filesystem::path GameExecutable() {
  // Test programs are built in build/<preset>/tests, the game in build/<preset>/app.
  return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "app" /
         "buildsite";
}

// The game with `args`, its output in `outFile`; no BUILDSITE_ variable of the test leaks in.
inline pid_t StartGame(const std::vector<std::string>& args, const std::string& outFile) {
  std::vector<std::string> all = {GameExecutable().string()};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string kv = *e;
    if (kv.rfind("BUILDSITE_", 0) == 0) continue;
    env.push_back(kv);
  }
  env.push_back("BUILDSITE_QUIET_LOG=0");
  std::vector<char*> argv, envp;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&fa, 1, 2);
  pid_t pid = -1;
  if (posix_spawn(&pid, all[0].c_str(), &fa, nullptr, argv.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&fa);
  return pid;
}

// Runs the game to its end; returns the wait status.
inline int RunGame(const std::vector<std::string>& args, const std::string& outFile) {
  pid_t pid = StartGame(args, outFile);
  if (pid < 0) return -1;
  int status = 0;
  ::waitpid(pid, &status, 0);
  return status;
}

}  // namespace apptest
