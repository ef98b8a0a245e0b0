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
  files::ReadFailure failure = files::ReadFailure::None;
  bool haveBytes = files::ReadAll(path, kMaxFileBytes, bytes, error, &failure);
  if (haveBytes && DecodePrefs(bytes, s.values, error)) return;
  s.values.clear();
  // Out of reach for now (no permission, not a file at all): the file may be fine, so it is
  // neither moved nor written over in this run.
  if (failure == files::ReadFailure::Passing || failure == files::ReadFailure::NotRegular) {
    s.keepOffFile = true;
    Log::Error("The preference file " + path + " cannot be read (" + error +
               "); it is left as it is, defaults are used and changes are kept for this run only");
    return;
  }
  // What still reads cleanly is kept; the whole file goes aside for a look later.
  if (haveBytes) s.values = SalvagePrefs(bytes);
  std::string kept = s.values.empty() ? "defaults are used"
                                      : std::to_string(s.values.size()) + " value(s) were kept";
  std::string asideError, keptAs;
  if (!DataDir::Writable()) {
    Log::Error("The preference file " + path + " cannot be read (" + error + "); " + kept);
  } else if (files::KeepAside(path, haveBytes ? &bytes : nullptr, asideError, &keptAs)) {
    // The kept values go back into a good file at the next save.
    s.dirty = !s.values.empty();
    Log::Error("The preference file " + path + " cannot be read (" + error + "); it was kept as " +
               keptAs + " and " + kept);
  } else {
    s.keepOffFile = true;
    Log::Error("The preference file " + path + " cannot be read (" + error + ") nor kept aside (" +
               asideError + "); " + kept + " and it is left as it is");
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
  // Another copy of the game owns the folder: it said so when the folder was set up.
  if (!DataDir::Writable()) return false;
  if (s.keepOffFile) {
    Log::Error("Preferences not saved: " + path +
               " could not be read and is left as it is; they are kept for this run only");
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
