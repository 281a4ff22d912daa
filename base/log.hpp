#pragma once
// The process-wide log: levelled lines to a replaceable sink, with a capture
// that tests read. The default sink writes to standard error.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void info(std::string_view text) { write(LogLevel::Info, text); }
  static void warning(std::string_view text) { write(LogLevel::Warning, text); }
  static void error(std::string_view text) { write(LogLevel::Error, text); }
  static void write(LogLevel level, std::string_view text);

  /// Replaces the sink; an empty sink restores the default.
  static void setSink(Sink sink);

 private:
  friend class LogCapture;
  static inline Sink sink_;
};

/// Captures every line logged while it lives (lines still reach the previous sink
/// only when `forward` is set). Not nestable with another capture's lifetime
/// crossing it.
class LogCapture {
 public:
  explicit LogCapture(bool forward = false);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& lines() const { return lines_; }
  /// True when some captured line contains the text.
  bool contains(std::string_view text) const;
  /// How many captured lines contain the text.
  int count(std::string_view text) const;
  void clear() { lines_.clear(); }

 private:
  std::vector<LogLine> lines_;
  Log::Sink previous_;
};

}  // namespace base
