/*
 * Checks the list of debug lines directly, with expireLines() called by hand in place of a frame
 * loop.
 */
#include "platform/render/debug.hpp"

#include <gtest/gtest.h>

#include "tests/platform/math/near.hpp"

namespace plat {
namespace {

using plat::testing::near;

// The list is static, so it is emptied before and after each test to keep lines from leaking
// between them.
struct DebugFixture : ::testing::Test {
  DebugFixture() { Debug::clearLines(); }
  ~DebugFixture() override { Debug::clearLines(); }
};

TEST_F(DebugFixture, LinesKeepTheirDataInDrawingOrder) {
  Debug::drawLine({0, 0, 0}, {1, 2, 3}, Color::red(), 2.0f);
  // A ray takes a direction, not an end point: (1, 1, 1) + (0, 5, 0) ends at (1, 6, 1).
  Debug::drawRay({1, 1, 1}, {0, 5, 0});
  ASSERT_EQ(Debug::lines().size(), 2u);
  EXPECT_TRUE(near(Debug::lines()[0].end, {1, 2, 3}, 0.0f));
  EXPECT_TRUE(near(Debug::lines()[0].color, Color::red(), 0.0f));
  EXPECT_TRUE(near(Debug::lines()[1].start, {1, 1, 1}, 0.0f));
  EXPECT_TRUE(near(Debug::lines()[1].end, {1, 6, 1}, 0.0f));
  EXPECT_TRUE(near(Debug::lines()[1].color, Color::white(), 0.0f));
}

TEST_F(DebugFixture, LinesExpireAfterTheirDuration) {
  Debug::drawLine({}, {1, 0, 0}, Color::green());        // one frame
  Debug::drawLine({}, {2, 0, 0}, Color::blue(), 0.05f);  // three frames of 0.02 s
  // The second line counts down 0.05, 0.03, 0.01 and goes on the third call, when its time runs
  // below zero.
  Debug::expireLines(0.02f);
  ASSERT_EQ(Debug::lines().size(), 1u);
  EXPECT_TRUE(near(Debug::lines()[0].end, {2, 0, 0}, 0.0f));
  Debug::expireLines(0.02f);
  EXPECT_EQ(Debug::lines().size(), 1u);
  Debug::expireLines(0.02f);
  EXPECT_TRUE(Debug::lines().empty());
}

}  // namespace
}  // namespace plat
