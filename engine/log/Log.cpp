#include "engine/log/Log.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace bs {

namespace {
struct LogState {
  FILE* file = nullptr;
  bool echo = true;
  int nextId = 1;
  std::map<int, std::function<void(const LogLine&)>> sinks;
  bool inSink = false;
  LogState() {
    const char* quiet = std::getenv("BUILDSITE_QUIET_LOG");
    if (quiet && *quiet == '1') echo = false;
  }
  ~LogState() {
    if (file) std::fclose(file);
  }
};
LogState& State() {
  static LogState s;
  return s;
}
const char* Prefix(LogLevel l) {
  switch (l) {
    case LogLevel::Info:
      return "";
    case LogLevel::Warning:
      return "Warning: ";
    case LogLevel::Error:
      return "Error: ";
  }
  return "";
}
}  // namespace

void Log::Write(LogLevel level, const std::string& text) {
  LogState& s = State();
  if (s.echo) std::fprintf(stderr, "%s%s\n", Prefix(level), text.c_str());
  if (s.file) {
    std::fprintf(s.file, "%s%s\n", Prefix(level), text.c_str());
    std::fflush(s.file);
  }
  if (s.inSink) return;  // a sink that logs must not recurse
  s.inSink = true;
  LogLine line{level, text};
  for (auto& [id, sink] : s.sinks) sink(line);
  s.inSink = false;
}

void Log::SetFile(const std::string& path) {
  LogState& s = State();
  if (s.file) std::fclose(s.file);
  s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
}

void Log::SetEchoToStderr(bool on) {
  State().echo = on;
}

int Log::AddSink(std::function<void(const LogLine&)> sink) {
  int id = State().nextId++;
  State().sinks[id] = std::move(sink);
  return id;
}

void Log::RemoveSink(int id) {
  State().sinks.erase(id);
}

LogCapture::LogCapture() {
  id_ = Log::AddSink([this](const LogLine& l) { lines_.push_back(l); });
}
LogCapture::~LogCapture() {
  Log::RemoveSink(id_);
}

bool LogCapture::Contains(const std::string& fragment) const {
  return Count(fragment) > 0;
}
bool LogCapture::Contains(LogLevel level, const std::string& fragment) const {
  for (auto& l : lines_)
    if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
  return false;
}
int LogCapture::Count(const std::string& fragment) const {
  int n = 0;
  for (auto& l : lines_)
    if (l.text.find(fragment) != std::string::npos) ++n;
  return n;
}

}  // namespace bs
