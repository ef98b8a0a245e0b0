// Running a program as its own process for the start-up and memory figures: the time from
// fork to a line on its standard error, and its peak resident memory.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace bs::bench {

struct RunResult {
  bool ok = false;
  double secondsToLine = -1;  // fork to the line; -1 when it never came
  double peakMegabytes = 0;   // the child's peak resident set
};

// Starts `argv` with the environment additions `env`; stops it (SIGTERM) once `line` appears on
// its standard error when `stopAtLine`, otherwise lets it finish.
inline RunResult Run(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                     const std::string& line, bool stopAtLine) {
  RunResult r;
  int pipeFd[2];
  if (pipe(pipeFd) != 0) return r;
  auto t0 = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeFd[1], 2);
    int devnull = open("/dev/null", O_WRONLY);
    if (devnull >= 0) dup2(devnull, 1);
    close(pipeFd[0]);
    for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  close(pipeFd[1]);
  std::string seen;
  char buf[4096];
  bool found = false;
  for (;;) {
    ssize_t n = read(pipeFd[0], buf, sizeof buf);
    if (n <= 0) break;
    seen.append(buf, static_cast<size_t>(n));
    if (!found && seen.find(line) != std::string::npos) {
      found = true;
      r.secondsToLine =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      if (stopAtLine) kill(pid, SIGTERM);
    }
    if (seen.size() > (1u << 20)) seen.erase(0, seen.size() - 4096);
  }
  close(pipeFd[0]);
  int status = 0;
  rusage ru{};
  wait4(pid, &status, 0, &ru);
  r.peakMegabytes = static_cast<double>(ru.ru_maxrss) / 1024.0;
  r.ok = found || (WIFEXITED(status) && WEXITSTATUS(status) == 0);
  return r;
}

inline double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

}  // namespace bs::bench
