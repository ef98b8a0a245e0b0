#include "engine/log/Log.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

namespace bs {

namespace {
struct LogState {
  int fd = -1;
  std::string path;
  // The last path that could not be opened, so the complaint comes once, not every run step.
  std::string failedPath;
  bool echo = true;
  int nextId = 1;
  std::map<int, std::function<void(const LogLine&)>> sinks;
  bool inSink = false;
  LogState() {
    const char* quiet = std::getenv("BUILDSITE_QUIET_LOG");
    if (quiet && *quiet == '1') echo = false;
  }
  ~LogState() {
    if (fd >= 0) ::close(fd);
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
// Opened without blocking, so a pipe put in the log's place is refused instead of hanging the
// game until something reads it.
int OpenLog(const std::string& path, std::string& error) {
  int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0600);
  if (fd < 0) {
    error = errno == ENXIO ? "it is not a regular file" : std::strerror(errno);
    return -1;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    error = "it is not a regular file";
    return -1;
  }
  return fd;
}

void SayCannotOpen(LogState& s, const std::string& path, const std::string& error) {
  if (s.failedPath == path) return;
  s.failedPath = path;
  std::fprintf(stderr,
               "Build Site: the log file %s cannot be written (%s); the log goes to the "
               "terminal only\n",
               path.c_str(), error.c_str());
}

void WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // a full disk loses log lines, never the game
    done += static_cast<size_t>(n);
  }
}

// The log keeps its last few megabytes: past the limit the file becomes "<log>.1" (dropping the
// one before) and a new file starts.
void WriteToFile(LogState& s, const std::string& line) {
  struct stat st;
  if (::fstat(s.fd, &st) == 0 && st.st_size > 0 &&
      static_cast<size_t>(st.st_size) + line.size() > Log::kMaxFileBytes) {
    ::close(s.fd);
    s.fd = -1;
    std::string old = s.path + ".1";
    if (::rename(s.path.c_str(), old.c_str()) != 0) {
      SayCannotOpen(s, s.path, std::string("cannot start a new file: ") + std::strerror(errno));
      return;
    }
    std::string error;
    s.fd = OpenLog(s.path, error);
    if (s.fd < 0) {
      SayCannotOpen(s, s.path, error);
      return;
    }
  }
  WriteAll(s.fd, line);
}

}  // namespace

void Log::Write(LogLevel level, const std::string& text) {
  LogState& s = State();
  if (s.echo) std::fprintf(stderr, "%s%s\n", Prefix(level), text.c_str());
  if (s.fd >= 0) WriteToFile(s, std::string(Prefix(level)) + text + "\n");
  if (s.inSink) return;  // a sink that logs must not recurse
  s.inSink = true;
  LogLine line{level, text};
  for (auto& [id, sink] : s.sinks) sink(line);
  s.inSink = false;
}

void Log::SetFile(const std::string& path) {
  LogState& s = State();
  if (s.fd >= 0) ::close(s.fd);
  s.fd = -1;
  s.path = path;
  if (path.empty()) return;
  std::string error;
  s.fd = OpenLog(path, error);
  if (s.fd < 0) SayCannotOpen(s, path, error);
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
