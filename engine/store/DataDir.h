// The persistent data folder: saves, preferences and the log live here.
//
// Chosen in this order: DataDir::Set (the --data-dir option, tests), the environment variable
// BUILDSITE_DATA_DIR, $XDG_DATA_HOME/buildsite, ~/.local/share/buildsite. The folder is
// created on first use, and the log starts writing to buildsite.log inside it.
//
// One copy of the game at a time keeps its files in a folder: the first to set the folder up
// holds an advisory lock on it for as long as it uses it, and clears away the temporary files
// of writes that were cut short. A second copy (a child who opened the game twice) is told so,
// may still play, and writes nothing there: no save, no preferences, no log, no analytics.
#pragma once

#include <string>

namespace bs {

class DataDir {
 public:
  static constexpr const char* kEnvVar = "BUILDSITE_DATA_DIR";
  static constexpr const char* kLogFile = "buildsite.log";

  // The folder, set up on the first call after start-up or after Set/Clear.
  static const std::string& Path();
  // A file directly inside the folder.
  static std::string File(const std::string& name);

  // Points the folder elsewhere; stores loaded from the old folder drop what they hold and
  // read the new one on their next use.
  static void Set(const std::string& folder);
  // Back to the environment's choice.
  static void Clear();
  // Moves on with every Set or Clear, so stores can tell that their folder changed.
  static int generation();

  // The folder the environment names (without the Set override), not created.
  static std::string FromEnvironment();
  // The folder Path() would give, without creating it, locking it or opening the log there
  // (for reports that must change nothing).
  static std::string PathWithoutSetUp();

  // True when this copy of the game may write in the folder (it is usable and no other copy
  // holds it). Sets the folder up first.
  static bool Writable();
  // True for a file outside the data folder, or inside it when Writable().
  static bool MayWrite(const std::string& file);
  // The one line that says why nothing is written here; empty when Writable().
  static const std::string& whyReadOnly();
};

}  // namespace bs
