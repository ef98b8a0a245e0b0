// Analytics. Game code sends events through the Analytics facade; the facade hands them to the
// installed sink (Services::AnalyticsOut). The real sink writes analytics.jsonl in the data
// folder, one JSON object per line, so a run can be checked afterwards without a network; tests
// install the recording sink instead.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace bs {

enum class ProgressionStatus { Start, Complete, Fail };

// "Start", "Complete" or "Fail": the value written to the file.
const char* ProgressionStatusName(ProgressionStatus status);

struct AnalyticsEvent {
  std::string name;  // "initialize", "progression"
  std::vector<std::pair<std::string, std::string>> fields;
  // The value of field `key`, or "" when the event has none.
  std::string Field(const std::string& key) const;
};

class AnalyticsSink {
 public:
  virtual ~AnalyticsSink() = default;
  virtual void Record(const AnalyticsEvent& event) = 0;
};

// The real backend: analytics.jsonl in the current data folder.
class JsonLinesAnalyticsSink : public AnalyticsSink {
 public:
  void Record(const AnalyticsEvent& event) override;
};

class Analytics {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";
  // Past this size the file is moved to "<file>.1" and a new one is started.
  static constexpr size_t kMaxFileBytes = 2u << 20;

  // Starts the session; sends an "initialize" event. Calling it again does nothing.
  static void Initialize();
  static bool initialized();

  // Sends {"event":"progression","status":...,"text":...}. Events sent before Initialize are
  // kept too: a level started straight from the command line is still recorded.
  static void ProgressionEvent(ProgressionStatus status, const std::string& text);

  // The file the real sink writes (analytics.jsonl in the current data folder).
  static std::string FilePath();

  // Forgets the session (tests that start a fresh process state).
  static void Reset();
};

}  // namespace bs
