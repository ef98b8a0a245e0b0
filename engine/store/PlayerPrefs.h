// The key-value preference store: int and string values under case-sensitive keys, kept in
// one file of the data folder.
//
// Values are read from the file on first use and written back by Save and when the process
// exits. A missing key reads the default the caller passes. Setting a key of the other type
// replaces the value and its type. A damaged file is logged, kept aside as "<file>.damaged.N"
// and play goes on with the values of its complete lines that still read cleanly (defaults for
// the rest). A file out of reach for now (permission denied, not a regular file) is left as it
// is and never written over in that run. A failed write is logged and the values stay in
// memory, so a later Save can still succeed.
#pragma once

#include <string>

namespace bs {

class PlayerPrefs {
 public:
  static constexpr const char* kFileName = "preferences.txt";

  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetInt(const std::string& key, int value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Writes the values when they changed since the last successful write; false (and an error
  // in the log) when the file could not be written.
  static bool Save();

  static std::string FilePath();
};

}  // namespace bs
