#include "engine/store/DataDir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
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

}  // namespace

std::string DataDir::FromEnvironment() {
  std::string own = Env(kEnvVar);
  if (!own.empty()) return Absolute(own);
  // A relative XDG_DATA_HOME is invalid and is to be ignored.
  std::string xdg = Env("XDG_DATA_HOME");
  if (!xdg.empty() && xdg[0] == '/') return Absolute(xdg + "/buildsite");
  return Absolute(HomeFolder() + "/.local/share/buildsite");
}

const std::string& DataDir::Path() {
  DataDirState& s = State();
  if (!s.ready) {
    s.ready = true;
    s.resolved = s.override.empty() ? FromEnvironment() : s.override;
    std::string error;
    if (files::MakeDirs(s.resolved, error)) {
      Log::SetFile(s.resolved + "/" + kLogFile);
    } else {
      // Play goes on without a folder: every save then fails, is logged and kept in memory.
      Log::SetFile("");
      Log::Error("The data folder cannot be used (" + error + "); progress will not be kept");
    }
  }
  return s.resolved;
}

std::string DataDir::File(const std::string& name) {
  return Path() + "/" + name;
}

void DataDir::Set(const std::string& folder) {
  DataDirState& s = State();
  s.override = folder.empty() ? std::string() : Absolute(folder);
  s.ready = false;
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
