/*
 * Sends each log line to the sink, or to standard error when none is set. LogCapture works by
 * putting its own sink in place and giving the former one back when it is destroyed.
 */
#include "base/log.hpp"

#include <cstdio>

namespace base {

namespace {
const char* prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "";
    case LogLevel::Warning:
      return "warning: ";
    case LogLevel::Error:
      return "error: ";
  }
  return "";
}
}  // namespace

void Log::write(LogLevel level, std::string_view text) {
  if (sink_) {
    sink_(level, text);
    return;
  }
  // The explicit length is needed because a string_view need not end in a null character.
  std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(text.size()), text.data());
}

void Log::setSink(Sink sink) { sink_ = std::move(sink); }

LogCapture::LogCapture(bool forward) : previous_(Log::sink_) {
  Log::setSink([this, forward](LogLevel level, std::string_view text) {
    lines_.push_back({level, std::string(text)});
    if (forward) {
      // An empty previous sink means the default output, written here directly because Log::write
      // would call this sink again.
      if (previous_)
        previous_(level, text);
      else
        std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(text.size()), text.data());
    }
  });
}

LogCapture::~LogCapture() { Log::setSink(std::move(previous_)); }

bool LogCapture::contains(std::string_view text) const { return count(text) > 0; }

// Counts lines, not occurrences, and an empty text matches every line.
int LogCapture::count(std::string_view text) const {
  int n = 0;
  for (const auto& line : lines_)
    if (line.text.find(text) != std::string::npos) ++n;
  return n;
}

}  // namespace base
