#include "engine/store/DataDir.h"

#include <errno.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/log/Log.h"
#include "engine/store/Files.h"

namespace bs {

namespace {

struct DataDirState {
  std::string override;
  std::string resolved;
  bool ready = false;
  int generation = 0;
  // The open folder whose lock this copy holds; -1 when it holds none.
  int lockFd = -1;
  std::string whyReadOnly;
};

DataDirState& State() {
  static DataDirState s;
  return s;
}

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

std::string Absolute(const std::string& p) {
  std::error_code ec;
  auto abs = std::filesystem::absolute(p, ec);
  std::string s = ec ? p : abs.lexically_normal().string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

std::string HomeFolder() {
  std::string home = Env("HOME");
  if (!home.empty()) return home;
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return ".";
}

void ReleaseLock(DataDirState& s) {
  // Closing (not unlocking) the descriptor: a forked child shares it, and an explicit unlock
  // would take the lock away from its parent too.
  if (s.lockFd >= 0) ::close(s.lockFd);
  s.lockFd = -1;
}

// The advisory lock on the folder itself, so no extra file is needed. False with the reason
// when another copy holds it.
bool TakeLock(DataDirState& s, std::string& why) {
  int fd = ::open(s.resolved.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    why = "The data folder " + s.resolved + " cannot be opened (" + std::strerror(errno) +
          "); progress will not be kept";
    return false;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK)
      why = "Another copy of the game is using the data folder " + s.resolved +
            "; this copy can be played but keeps nothing (no progress, no preferences)";
    else
      why = "The data folder " + s.resolved + " cannot be locked (" + std::strerror(err) +
            "); progress will not be kept";
    return false;
  }
  s.lockFd = fd;
  return true;
}

}  // namespace

std::string DataDir::FromEnvironment() {
  std::string own = Env(kEnvVar);
  if (!own.empty()) return Absolute(own);
  // A relative XDG_DATA_HOME is invalid and is to be ignored.
  std::string xdg = Env("XDG_DATA_HOME");
  if (!xdg.empty() && xdg[0] == '/') return Absolute(xdg + "/buildsite");
  return Absolute(HomeFolder() + "/.local/share/buildsite");
}

std::string DataDir::PathWithoutSetUp() {
  const DataDirState& s = State();
  if (s.ready) return s.resolved;
  return s.override.empty() ? FromEnvironment() : s.override;
}

const std::string& DataDir::Path() {
  DataDirState& s = State();
  if (!s.ready) {
    s.ready = true;
    s.resolved = s.override.empty() ? FromEnvironment() : s.override;
    s.whyReadOnly.clear();
    std::string error;
    if (!files::MakeDirs(s.resolved, error)) {
      // Play goes on without a folder: every save then fails, is logged and kept in memory.
      Log::SetFile("");
      s.whyReadOnly = "The data folder cannot be used (" + error + "); progress will not be kept";
      Log::Error(s.whyReadOnly);
    } else if (!TakeLock(s, s.whyReadOnly)) {
      Log::SetFile("");
      Log::Error(s.whyReadOnly);
    } else {
      int removed = files::RemoveLeftoverTemps(s.resolved);
      Log::SetFile(s.resolved + "/" + kLogFile);
      if (removed > 0)
        Log::Info("Removed " + std::to_string(removed) +
                  " temporary file(s) left by a write that was cut short");
    }
  }
  return s.resolved;
}

bool DataDir::Writable() {
  Path();
  return State().lockFd >= 0;
}

bool DataDir::MayWrite(const std::string& file) {
  std::string folder = PathWithoutSetUp() + "/";
  if (file.compare(0, folder.size(), folder) != 0) return true;
  return Writable();
}

const std::string& DataDir::whyReadOnly() {
  Path();
  return State().whyReadOnly;
}

std::string DataDir::File(const std::string& name) {
  return Path() + "/" + name;
}

void DataDir::Set(const std::string& folder) {
  DataDirState& s = State();
  s.override = folder.empty() ? std::string() : Absolute(folder);
  s.ready = false;
  ReleaseLock(s);
  ++s.generation;
  // Nothing more goes to the old folder's log; the new one opens with the folder.
  Log::SetFile("");
}

void DataDir::Clear() {
  Set("");
}

int DataDir::generation() {
  return State().generation;
}

}  // namespace bs
