#include "platform/app/frame_pacer.hpp"

#include <gtest/gtest.h>

namespace plat {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

TEST(FramePacer, EachFrameEndsOnePeriodAfterThePreviousOne) {
  FramePacer pacer;
  const Clock::time_point t0{};
  EXPECT_EQ(pacer.delay(t0, 50), 0ms);          // the first frame sets the beat: 20 ms
  EXPECT_EQ(pacer.delay(t0 + 5ms, 50), 15ms);   // a quick frame waits for its end
  EXPECT_EQ(pacer.delay(t0 + 45ms, 50), 0ms);   // a slow one (due at 40 ms) does not wait,
  EXPECT_EQ(pacer.delay(t0 + 50ms, 50), 10ms);  // and the beat holds: the next is due at 60 ms
  EXPECT_EQ(pacer.delay(t0 + 200ms, 50), 0ms);  // far behind: start afresh from now
  EXPECT_EQ(pacer.delay(t0 + 201ms, 50), 19ms);
}

TEST(FramePacer, WithoutATargetItNeverWaitsAndANewTargetStartsAfresh) {
  FramePacer pacer;
  const Clock::time_point t0{};
  for (int target : {-1, 0}) EXPECT_EQ(pacer.delay(t0, target), 0ms);
  EXPECT_EQ(pacer.delay(t0 + 1ms, 100), 0ms);
  EXPECT_EQ(pacer.delay(t0 + 2ms, 100), 9ms);
  EXPECT_EQ(pacer.delay(t0 + 3ms, -1), 0ms);
  EXPECT_EQ(pacer.delay(t0 + 4ms, 100), 0ms);  // the beat restarts after a pause of the target
}

}  // namespace
}  // namespace plat
