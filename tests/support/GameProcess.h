// Starts the game executable as its own process, the way a player or a launcher would: the
// test's own BUILDSITE_ variables are left out, so each run sees only the content and data
// folders the test names.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace bs::test {

inline std::filesystem::path GameExecutable() {
  // Test programs are built in build/<preset>/tests, the game in build/<preset>/app.
  return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "app" /
         "buildsite";
}

// The game with `args` and the extra NAME=VALUE variables of `env`, its output (stdout and
// stderr) in `outFile`; -1 when it could not be started.
inline pid_t StartGame(const std::vector<std::string>& args, const std::string& outFile,
                       const std::vector<std::string>& env = {}) {
  std::vector<std::string> all = {GameExecutable().string()};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<std::string> vars;
  for (char** e = environ; *e; ++e) {
    std::string kv = *e;
    if (kv.rfind("BUILDSITE_", 0) == 0) continue;
    vars.push_back(kv);
  }
  // The tests read the game's log lines from its output.
  vars.push_back("BUILDSITE_QUIET_LOG=0");
  vars.insert(vars.end(), env.begin(), env.end());
  std::vector<char*> argv, envp;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto& e : vars) envp.push_back(e.data());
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

// Runs the game to its end; returns the wait status (-1 when it could not be started).
inline int RunGame(const std::vector<std::string>& args, const std::string& outFile,
                   const std::vector<std::string>& env = {}) {
  pid_t pid = StartGame(args, outFile, env);
  if (pid < 0) return -1;
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return status;
}

// The exit code of a run that ended by itself; -1 for a run that could not start or was
// ended by a signal.
inline int ExitCode(int status) {
  return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace bs::test
