#include "engine/services/Analytics.h"

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/services/Services.h"
#include "engine/store/DataDir.h"
#include "engine/store/Files.h"
#include "engine/time/Time.h"

namespace bs {

namespace {
bool gInitialized = false;
// The file last refused, so a bad file is reported once and not at every event.
std::string gRefusedPath;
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

// One line per event, written with one call and closed inside the call, so a crash never loses
// earlier events. The file keeps its last few megabytes (the older part goes to "<file>.1").
void JsonLinesAnalyticsSink::Record(const AnalyticsEvent& event) {
  nlohmann::json line;
  line["event"] = event.name;
  for (auto& [k, v] : event.fields) line[k] = v;
  line["frame"] = Time::frameCount();
  line["realtime"] = Time::realtimeSinceStartupAsDouble();
  // Another copy of the game owns the folder (or there is none): it has said so already.
  if (!DataDir::Writable()) return;
  std::string path = Analytics::FilePath();
  std::string error;
  int fd = files::OpenForAppend(path, error);
  // Texts come from scene data; a stray byte must not throw away the event.
  std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  bool ok = fd >= 0 && files::AppendRotating(fd, path, text, Analytics::kMaxFileBytes, error);
  if (fd >= 0) ::close(fd);
  if (ok) {
    gRefusedPath.clear();
    return;
  }
  if (gRefusedPath == path) return;
  gRefusedPath = path;
  Log::Warning("Analytics: cannot write " + path + " (" + error + "); events are not kept");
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
