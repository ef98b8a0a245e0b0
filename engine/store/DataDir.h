// The persistent data folder: saves, preferences and the log live here.
//
// Chosen in this order: DataDir::Set (the --data-dir option, tests), the environment variable
// BUILDSITE_DATA_DIR, $XDG_DATA_HOME/buildsite, ~/.local/share/buildsite. The folder is
// created on first use, and the log starts writing to buildsite.log inside it.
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
};

}  // namespace bs
