/*
 * Pins down a timer that counts up to a duration: when it reports completion, how looping carries
 * surplus time, and how its normalised values and text are formed. Each test passes its own steps,
 * so no clock is involved. Update tests for the end before adding the step, while UpdateLooped
 * tests after adding it.
 */
#include "foundation/timers/timer.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using NuvakLib::Utils::Timer;

TEST(TimerTest, UpdateClampsAtTheEndAndReportsFromTheNextCallOn) {
  Timer t(1.0f);
  EXPECT_FALSE(t.Update(0.5f));
  EXPECT_EQ(t.timer, 0.5f);
  EXPECT_FALSE(t.Update(0.75f));  // reaches the end: clamped, still false
  EXPECT_EQ(t.timer, 1.0f);
  EXPECT_TRUE(t.Update(0.5f));
  EXPECT_TRUE(t.Update(0.5f));
  EXPECT_EQ(t.timer, 1.0f);
  t.Restart();
  EXPECT_EQ(t.timer, 0.0f);
  EXPECT_FALSE(t.Update(0.25f));
}

TEST(TimerTest, ZeroDurationReportsAtOnceAndForceCompleteEnds) {
  Timer zero(0.0f);
  // The end is already reached at 0 of 0, before the step counts, so the first call reports true.
  EXPECT_TRUE(zero.Update(0.1f));

  Timer t(2.0f);
  t.ForceComplete();
  EXPECT_TRUE(t.Done());
  EXPECT_TRUE(t.Update(0.0f));
  t.Restart(3.0f);
  EXPECT_EQ(t.Duration(), 3.0f);
  EXPECT_FALSE(t.Done());
  EXPECT_EQ(t.TimeRemaining(), 3.0f);
}

TEST(TimerTest, FirstCompleteIsReportedOncePerRestart) {
  Timer t(1.0f);
  bool first = true;
  // The flag is purely an output: it goes in true and is overwritten, because this call reaches
  // the end but does not report it yet.
  EXPECT_FALSE(t.Update(1.0f, first));
  EXPECT_FALSE(first);
  EXPECT_TRUE(t.Update(0.1f, first));
  EXPECT_TRUE(first);
  EXPECT_TRUE(t.Update(0.1f, first));
  EXPECT_FALSE(first);

  // ForceComplete does not touch the flag: no second first completion...
  t.ForceComplete();
  EXPECT_TRUE(t.Update(0.1f, first));
  EXPECT_FALSE(first);
  // ...but after a restart, a forced end is reported as first at the next call.
  t.Restart();
  t.ForceComplete();
  EXPECT_TRUE(t.Update(0.0f, first));
  EXPECT_TRUE(first);
}

TEST(TimerTest, UpdateLoopedSubtractsOnePeriodPerCall) {
  struct Case {
    float step;
    std::vector<bool> results;
    std::vector<float> timers;
  };
  // With a period of 1 and steps of 2.5, the timer goes 0 + 2.5 - 1 = 1.5, then 3.0, then 4.5: the
  // surplus piles up.
  const std::vector<Case> cases = {
      {0.5f, {false, true, false, true}, {0.5f, 0.0f, 0.5f, 0.0f}},
      {2.5f, {true, true, true}, {1.5f, 3.0f, 4.5f}},
  };
  for (const Case& c : cases) {
    Timer t(1.0f);
    for (std::size_t i = 0; i < c.results.size(); ++i) {
      EXPECT_EQ(t.UpdateLooped(c.step), c.results[i]) << c.step << " call " << i;
      EXPECT_FLOAT_EQ(t.timer, c.timers[i]) << c.step << " call " << i;
    }
  }
}

TEST(TimerTest, NormalizedTimes) {
  Timer t(2.0f);
  EXPECT_EQ(t.NormalizedTimePingPong(), 0.0f);
  t.timer = 1.0f;
  EXPECT_EQ(t.NormalizedTime(), 0.5f);
  EXPECT_EQ(t.NormalizedTimePingPong(), 1.0f);
  // Past the midpoint the value falls again: 1.5 of 2 is 0.75, and 2 * (1 - 0.75) = 0.5.
  t.timer = 1.5f;
  EXPECT_EQ(t.NormalizedTimePingPong(), 0.5f);
  t.timer = 2.0f;
  EXPECT_EQ(t.NormalizedTimePingPong(), 0.0f);
  t.timer = 3.0f;
  EXPECT_EQ(t.NormalizedTime(), 1.0f);
  t.timer = -1.0f;
  EXPECT_EQ(t.NormalizedTime(), -0.5f);  // not clamped below
}

TEST(TimerTest, ToStringUsesGeneralFloatFormatting) {
  Timer t(1.0f);
  t.timer = 0.5f;
  EXPECT_EQ(t.ToString(), "0.5/1");
  t.Restart(1.0f / 3.0f);
  t.timer = 0.00001f;
  // One third keeps seven significant digits, and the small value switches to an exponent of two
  // digits.
  EXPECT_EQ(t.ToString(), "1E-05/0.3333333");
}

}  // namespace
