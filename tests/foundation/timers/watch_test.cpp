/*
 * Checks a static stopwatch whose starts and stops pair up like a stack. StopWatch logs its label
 * and returns milliseconds, or negated ticks for a shorter span. Since the pending starts are
 * shared, each start needs its stop, or the test for an unmatched stop would find one.
 */
#include "foundation/timers/watch.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "base/log.hpp"
#include "foundation/foundation_exception.hpp"
#include "tests/foundation/foundation_test.hpp"

namespace {

using NuvakLib::Utils::Watch;
using WatchTest = NuvakLib::test::FoundationTest;

TEST_F(WatchTest, ShortMeasurementReturnsNegatedTicks) {
  base::LogCapture log;
  // A preempted thread can make even back-to-back calls last a millisecond; retry a few times.
  std::int64_t result = 1;
  for (int attempt = 0; attempt < 5 && result > 0; ++attempt) {
    // Only the last attempt's message should remain for the checks below.
    log.clear();
    Watch::StartWatch();
    result = Watch::StopWatch("quick");
  }
  EXPECT_LE(result, 0);
  EXPECT_TRUE(log.contains("quick: completed in ")) << (log.lines().empty() ? "" : log.lines()[0].text);
  EXPECT_TRUE(log.contains(" ticks"));
}

TEST_F(WatchTest, NestedMeasurementsStopLastStartedFirst) {
  base::LogCapture log;
  Watch::StartWatch();
  std::this_thread::sleep_for(std::chrono::milliseconds(3));
  Watch::StartWatch();
  const std::int64_t inner = Watch::StopWatch("inner");
  const std::int64_t outer = Watch::StopWatch("outer");
  // Negated ticks are at most 0, so the comparison holds in either unit.
  EXPECT_LT(inner, outer);  // the inner one measured almost nothing
  EXPECT_GE(outer, 3);
  EXPECT_TRUE(log.contains("outer: completed in " + std::to_string(outer) + " ms"));
}

TEST_F(WatchTest, StopWithoutStartIsAProgrammingError) {
  EXPECT_THROW(Watch::StopWatch("none"), NuvakLib::FoundationException);
}

}  // namespace
