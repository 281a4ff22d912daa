#pragma once
// Nested timing measurements: a process-wide stack of stopwatches, last started
// first stopped, each stop logging its result.

#include <cstdint>
#include <stack>
#include <string_view>

#include "base/stopwatch.hpp"
#include "foundation/foundation_exception.hpp"

namespace NuvakLib::Utils {

class Watch {
 public:
  /// Starts a stopwatch and pushes it.
  static void StartWatch();
  /// Pops and stops the latest stopwatch and logs "{tag}: completed in {n} ms".
  /// Returns the whole milliseconds, or, when those are 0, logs and returns the
  /// elapsed ticks (100 ns) negated. Throws NuvakLib::FoundationException when no stopwatch runs.
  static std::int64_t StopWatch(std::string_view tag);

  /// Tests only: drops every running stopwatch.
  static void ResetForTests() { stopwatches = {}; }

 private:
  static inline std::stack<base::Stopwatch> stopwatches;
};

}  // namespace NuvakLib::Utils
