#include "engine/store/PlayerPrefs.h"

#include <cstdlib>

#include "engine/log/Log.h"
#include "engine/store/DataDir.h"
#include "engine/store/Files.h"
#include "engine/store/PrefsFile.h"

namespace bs {

namespace {

// Far above anything the game writes; a bigger file is not ours.
constexpr size_t kMaxFileBytes = 4u << 20;

struct PrefsState {
  PrefMap values;
  bool loaded = false;
  int generation = -1;
  bool dirty = false;
  // The file on disk could neither be read nor moved aside: writing would destroy it.
  bool keepOffFile = false;
};

PrefsState& State() {
  static PrefsState s;
  return s;
}

void SaveAtExit() {
  PrefsState& s = State();
  // Values of a folder that was switched away from are not written into the new one.
  if (s.loaded && s.generation == DataDir::generation()) PlayerPrefs::Save();
}

void Load(PrefsState& s) {
  s.values.clear();
  s.dirty = false;
  s.keepOffFile = false;
  std::string path = PlayerPrefs::FilePath();
  s.loaded = true;
  s.generation = DataDir::generation();
  // Registered after the log and the data folder exist, so it runs before they are torn down.
  static const bool atExit = [] { return std::atexit(&SaveAtExit) == 0; }();
  (void)atExit;
  if (!files::Exists(path)) return;

  std::string bytes, error;
  bool haveBytes = files::ReadAll(path, kMaxFileBytes, bytes, error);
  if (haveBytes && DecodePrefs(bytes, s.values, error)) return;
  s.values.clear();
  std::string asideError;
  if (files::KeepAside(path, haveBytes ? &bytes : nullptr, asideError)) {
    Log::Error("The preference file " + path + " cannot be read (" + error + "); it was kept as " +
               path + ".damaged and defaults are used");
  } else {
    s.keepOffFile = true;
    Log::Error("The preference file " + path + " cannot be read (" + error + ") nor kept aside (" +
               asideError + "); defaults are used and it is left as it is");
  }
}

PrefsState& Loaded() {
  PrefsState& s = State();
  if (!s.loaded || s.generation != DataDir::generation()) Load(s);
  return s;
}

}  // namespace

std::string PlayerPrefs::FilePath() {
  return DataDir::File(kFileName);
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
  PrefsState& s = Loaded();
  auto it = s.values.find(key);
  return it != s.values.end() && !it->second.isString ? it->second.i : defaultValue;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
  PrefsState& s = Loaded();
  PrefValue v;
  v.i = value;
  auto [it, added] = s.values.try_emplace(key);
  if (!added && it->second == v) return;
  it->second = v;
  s.dirty = true;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  PrefsState& s = Loaded();
  auto it = s.values.find(key);
  return it != s.values.end() && it->second.isString ? it->second.s : defaultValue;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
  PrefsState& s = Loaded();
  PrefValue v;
  v.isString = true;
  v.s = value;
  auto [it, added] = s.values.try_emplace(key);
  if (!added && it->second == v) return;
  it->second = std::move(v);
  s.dirty = true;
}

bool PlayerPrefs::HasKey(const std::string& key) {
  return Loaded().values.count(key) > 0;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
  PrefsState& s = Loaded();
  if (s.values.erase(key)) s.dirty = true;
}

void PlayerPrefs::DeleteAll() {
  PrefsState& s = Loaded();
  s.values.clear();
  s.dirty = true;
}

bool PlayerPrefs::Save() {
  // Nothing read or written yet (or only under another data folder): nothing to save, and no
  // reason to create the data folder just to find that out.
  PrefsState& current = State();
  if (!current.loaded || current.generation != DataDir::generation()) return true;
  PrefsState& s = Loaded();
  if (!s.dirty) return true;
  std::string path = FilePath();
  if (s.keepOffFile) {
    Log::Error("Preferences not saved: " + path + " could not be kept aside earlier");
    return false;
  }
  std::string error;
  if (!files::WriteAtomically(path, EncodePrefs(s.values), error)) {
    Log::Error("Preferences not saved (" + error + "); they are kept for the next save");
    return false;
  }
  s.dirty = false;
  return true;
}

}  // namespace bs
