// The analytics sink. Progression events go to analytics.jsonl in the data folder, one JSON
// object per line, and to the log, so a run can be checked afterwards without a network.
#pragma once

#include <string>

namespace bs {

enum class ProgressionStatus { Start, Complete, Fail };

// "Start", "Complete" or "Fail": the value written to the file.
const char* ProgressionStatusName(ProgressionStatus status);

class Analytics {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  // Starts the session; writes an "initialize" line. Calling it again does nothing.
  static void Initialize();
  static bool initialized();

  // Appends {"event":"progression","status":...,"text":...,...} to the file. Events sent before
  // Initialize are kept too: a level started straight from the command line is still recorded.
  static void ProgressionEvent(ProgressionStatus status, const std::string& text);

  // The file the events go to (analytics.jsonl in the current data folder).
  static std::string FilePath();

  // Forgets the session (tests that start a fresh process state).
  static void Reset();
};

}  // namespace bs
