// The game's log: info, warning and error lines to stderr and to buildsite.log in the data
// folder (the last few megabytes of it). Tests capture the lines and assert on them.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace bs {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void Info(const std::string& text) { Write(LogLevel::Info, text); }
  static void Warning(const std::string& text) { Write(LogLevel::Warning, text); }
  static void Error(const std::string& text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, const std::string& text);

  // Past this size the log file is moved to "<file>.1" and a new one is started.
  static constexpr size_t kMaxFileBytes = 2u << 20;

  // Where lines go besides the sinks below; empty path closes the file. A file that cannot be
  // opened (or is not a regular file) is said once on stderr, and lines go on to the sinks.
  static void SetFile(const std::string& path);
  static void SetEchoToStderr(bool on);
  // A sink receives every line (tests, the in-game console).
  static int AddSink(std::function<void(const LogLine&)> sink);
  static void RemoveSink(int id);
};

// Collects log lines while it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  const std::vector<LogLine>& lines() const { return lines_; }
  bool Contains(const std::string& fragment) const;
  bool Contains(LogLevel level, const std::string& fragment) const;
  int Count(const std::string& fragment) const;
  void Clear() { lines_.clear(); }

 private:
  int id_;
  std::vector<LogLine> lines_;
};

}  // namespace bs
