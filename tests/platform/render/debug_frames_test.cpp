/*
 * Checks that running frames ages the debug lines by real frame time, even while the game time
 * stands still.
 */
#include <gtest/gtest.h>

#include "platform/core/time.hpp"
#include "platform/render/debug.hpp"
#include "platform/testkit/engine_test.hpp"

namespace plat {
namespace {

struct DebugFramesTest : testkit::EngineTest {
  void SetUp() override {
    // Lines are shared by the whole process, so they are cleared on both sides of a test.
    EngineTest::SetUp();
    Debug::clearLines();
  }
  void TearDown() override {
    Debug::clearLines();
    EngineTest::TearDown();
  }
};

TEST_F(DebugFramesTest, TheFrameLoopExpiresLinesOnUnscaledTime) {
  Time::setTimeScale(0.0f);  // paused: lines still go
  Debug::drawLine({}, {1, 0, 0});
  Debug::drawLine({}, {2, 0, 0}, Color::red(), 0.04f);  // 2.4 frames of 1/60 s
  frames(1);
  // The line without a duration lasts one frame; the other has 0.04 - 0.0167 = 0.023 s left.
  ASSERT_EQ(Debug::lines().size(), 1u);
  EXPECT_EQ(Debug::lines()[0].end.x, 2.0f);
  frames(1);
  EXPECT_EQ(Debug::lines().size(), 1u);
  frames(1);
  EXPECT_TRUE(Debug::lines().empty());
}

}  // namespace
}  // namespace plat
