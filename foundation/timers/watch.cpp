/*
 * Times nested stretches of work with a stack: starting pushes a stopwatch, stopping pops the
 * newest one and reports it, so the inner measurement has to be stopped before the outer one.
 */
#include "foundation/timers/watch.hpp"

#include <string>

#include "base/log.hpp"
#include "foundation/foundation_exception.hpp"

namespace NuvakLib::Utils {

void Watch::StartWatch() { stopwatches.push(base::Stopwatch::startNew()); }

std::int64_t Watch::StopWatch(std::string_view tag) {
  if (stopwatches.empty())
    throw ::NuvakLib::FoundationException("Watch::StopWatch: no stopwatch was started");
  base::Stopwatch stopwatch = stopwatches.top();
  stopwatches.pop();
  stopwatch.stop();
  const std::int64_t ms = stopwatch.elapsedMilliseconds();
  if (ms != 0) {
    base::Log::info(std::string(tag) + ": completed in " + std::to_string(ms) + " ms");
    return ms;
  }
  const std::int64_t ticks = stopwatch.elapsedTicks();
  base::Log::info(std::string(tag) + ": completed in " + std::to_string(ticks) + " ticks");
  // The sign tells the caller the unit: 2500 ticks, a quarter of a millisecond, come back as
  // -2500.
  return -ticks;
}

}  // namespace NuvakLib::Utils
