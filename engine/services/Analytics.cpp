#include "engine/services/Analytics.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/services/Services.h"
#include "engine/store/DataDir.h"
#include "engine/time/Time.h"

namespace bs {

namespace {
bool gInitialized = false;
}  // namespace

const char* ProgressionStatusName(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start:
      return "Start";
    case ProgressionStatus::Complete:
      return "Complete";
    case ProgressionStatus::Fail:
      return "Fail";
  }
  return "Start";
}

std::string AnalyticsEvent::Field(const std::string& key) const {
  for (auto& [k, v] : fields)
    if (k == key) return v;
  return "";
}

// One line per event, opened and closed inside the call so a crash never loses earlier events.
void JsonLinesAnalyticsSink::Record(const AnalyticsEvent& event) {
  nlohmann::json line;
  line["event"] = event.name;
  for (auto& [k, v] : event.fields) line[k] = v;
  line["frame"] = Time::frameCount();
  line["realtime"] = Time::realtimeSinceStartupAsDouble();
  std::string path = Analytics::FilePath();
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  std::ofstream out(path, std::ios::app | std::ios::binary);
  if (!out) {
    Log::Warning("Analytics: cannot write " + path);
    return;
  }
  // Texts come from scene data; a stray byte must not throw away the event.
  out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

void Analytics::Initialize() {
  if (gInitialized) return;
  gInitialized = true;
  Log::Info("Analytics: initialised");
  Services::AnalyticsOut().Record({"initialize", {}});
}

bool Analytics::initialized() {
  return gInitialized;
}

void Analytics::ProgressionEvent(ProgressionStatus status, const std::string& text) {
  Log::Info(std::string("Analytics: progression ") + ProgressionStatusName(status) + " \"" + text +
            "\"");
  Services::AnalyticsOut().Record(
      {"progression", {{"status", ProgressionStatusName(status)}, {"text", text}}});
}

std::string Analytics::FilePath() {
  return DataDir::File(kFileName);
}

void Analytics::Reset() {
  gInitialized = false;
}

}  // namespace bs
