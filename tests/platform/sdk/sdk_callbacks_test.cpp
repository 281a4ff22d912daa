/*
 * Checks the queue that delivers SDK callbacks at the start of a frame. post() only stores a
 * callback with its due time; stepping the engine runs those that are due, ordered by due time and
 * then by posting. The callbacks capture locals by reference, so each test steps the frames that
 * run them, or resets the queue, before those locals go away.
 */
#include "platform/sdk/sdk_callbacks.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/time.hpp"
#include "tests/platform/sdk/sdk_test.hpp"

namespace plat::test {
namespace {

using SdkCallbacksTest = SdkTest;

TEST_F(SdkCallbacksTest, CallbacksRunAtTheFirstFrameStartTheirDelayAllows) {
  struct Case {
    float delay;
    int frameRun;  // frames of 0.1 s, counted from 1
  };
  // At the start of frame n, n - 1 frames of 0.1 s have passed. A delay of 0.25 needs three of
  // them and runs in frame 4; 1.0 needs ten and runs in frame 11. A negative delay acts as zero.
  for (const Case c : {Case{0.0f, 1}, Case{-1.0f, 1}, Case{0.1f, 2}, Case{0.25f, 4}, Case{1.0f, 11}}) {
    int ranAt = 0;
    int frame = 0;
    SdkCallbacks::post([&] { ranAt = frame; }, c.delay);
    EXPECT_EQ(ranAt, 0) << "never inside post";
    // The limit of 20 ends the loop if a callback does not come, so the test fails instead of
    // hanging.
    while (ranAt == 0 && frame < 20) {
      ++frame;
      // `this->` is needed because the local counter hides the fixture's frame().
      this->frame(0.1f);
    }
    EXPECT_EQ(ranAt, c.frameRun) << c.delay;
  }
}

TEST_F(SdkCallbacksTest, DueCallbacksRunByDueTimeThenPostOrder) {
  std::vector<std::string> ran;
  SdkCallbacks::post([&] { ran.push_back("late"); }, 0.05f);
  SdkCallbacks::post([&] { ran.push_back("first"); });
  SdkCallbacks::post([&] {
    ran.push_back("second");
    SdkCallbacks::post([&] { ran.push_back("posted while running"); });
  });
  frame(0.1f);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  frame(0.1f);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "posted while running", "late"}))
      << "one posted while the queue ran waits for the next frame, and was due before the late one";
}

TEST_F(SdkCallbacksTest, AFailingCallbackIsLoggedAndTheOthersStillRun) {
  bool after = false;
  SdkCallbacks::post([] { throw std::runtime_error("boom"); });
  SdkCallbacks::post([&] { after = true; });
  frames(1);
  EXPECT_TRUE(after);
  EXPECT_TRUE(log().contains("SdkCallbacks: a callback failed: boom"));
}

TEST_F(SdkCallbacksTest, TimeIsUnscaledAndAResetDropsWhatWaits) {
  Time::setTimeScale(0.0f);
  bool ran = false;
  SdkCallbacks::post([&] { ran = true; }, 0.5f);
  // The 0.6 s pass during this frame, after its callbacks were looked at; the one due at 0.5 s
  // runs at the start of the next.
  frame(0.6f);
  frames(1);
  EXPECT_TRUE(ran) << "a paused game still gets its callbacks";

  bool dropped = true;
  SdkCallbacks::post([&] { dropped = false; });
  SdkCallbacks::resetForTests();
  frames(1);
  EXPECT_TRUE(dropped);
  EXPECT_EQ(SdkCallbacks::pending(), 0u);
}

}  // namespace
}  // namespace plat::test
