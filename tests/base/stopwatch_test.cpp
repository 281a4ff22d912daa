/*
 * Checks that a Stopwatch adds up its running intervals, holds still while stopped and returns to
 * zero on reset.
 */
#include "base/stopwatch.hpp"

#include <gtest/gtest.h>

#include <thread>

namespace {

using base::Stopwatch;

TEST(Stopwatch, AccumulatesOnlyWhileRunningAndResets) {
  Stopwatch s;
  EXPECT_FALSE(s.isRunning());
  EXPECT_EQ(s.elapsedTicks(), 0);

  s.start();
  std::this_thread::sleep_for(std::chrono::milliseconds(2));
  s.stop();
  const auto frozen = s.elapsedTicks();
  // A sleep may last longer than asked but not shorter, so only a lower bound is tested.
  EXPECT_GE(frozen, 2 * Stopwatch::TicksPerMillisecond);
  std::this_thread::sleep_for(std::chrono::milliseconds(2));
  EXPECT_EQ(s.elapsedTicks(), frozen);  // stopped: nothing added

  s.start();
  std::this_thread::sleep_for(std::chrono::milliseconds(1));
  s.stop();
  EXPECT_GT(s.elapsedTicks(), frozen);  // a second interval adds to the first
  // The integer division drops any part of a millisecond.
  EXPECT_EQ(s.elapsedMilliseconds(), s.elapsedTicks() / Stopwatch::TicksPerMillisecond);

  s.reset();
  EXPECT_FALSE(s.isRunning());
  EXPECT_EQ(s.elapsedTicks(), 0);

  s.restart();
  EXPECT_TRUE(s.isRunning());
  s.start();  // starting a running stopwatch keeps its interval
  EXPECT_TRUE(s.isRunning());
}

}  // namespace
