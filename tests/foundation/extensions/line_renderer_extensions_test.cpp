/*
 * Tests the helpers that fill a line renderer from a path, a Bezier curve or a list of points, and
 * that set its colours. The fixture creates a fresh line for each test and compares positions
 * within a small tolerance. Path and curve writers set the position count themselves, whereas the
 * plain position writer keeps the count it finds. Input they cannot use leaves the line untouched
 * and logs a message, so the refusal tests check both the line and the log.
 */
#include "foundation/extensions/line_renderer_extensions.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/core/game_object.hpp"
#include "platform/testkit/engine_test.hpp"

namespace {

using namespace NuvakLib::LineRendererExtensions;
using plat::Vector3;

class LineRendererExtensionsTest : public plat::testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    line_ = &plat::GameObject::create("Line").addComponent<plat::LineRenderer>();
  }
  plat::LineRenderer* line_ = nullptr;

  // Compares the count first, because the ASSERT leaves this helper on a mismatch and so keeps the
  // loop from reading past the line's end. It does not stop the calling test.
  void ExpectPositions(const std::vector<Vector3>& expected) {
    ASSERT_EQ(line_->positionCount(), static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const Vector3 p = line_->getPosition(static_cast<int>(i));
      EXPECT_NEAR(p.x, expected[i].x, 1e-5f) << i;
      EXPECT_NEAR(p.y, expected[i].y, 1e-5f) << i;
      EXPECT_NEAR(p.z, expected[i].z, 1e-5f) << i;
    }
  }
};

TEST_F(LineRendererExtensionsTest, PathPointsEveryStepRestartingAtCorners) {
  NuvSetPositionsFromPath(*line_, std::vector<Vector3>{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}, 1.0f);
  // A corner that falls exactly on a step is written once: two segments of length 2 at step 1 give
  // 5 points, not 6.
  ExpectPositions({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {2, 2, 0}});
  // Spacing restarts at the corner: 0.8 then the rest of the segment.
  NuvSetPositionsFromPath(*line_, std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 0.8f);
  ExpectPositions({{0, 0, 0}, {0.8f, 0, 0}, {1, 0, 0}, {1, 0.8f, 0}, {1, 1, 0}});
}

TEST_F(LineRendererExtensionsTest, BezierSamplesBelowOneThenTheLastPoint) {
  const std::vector<Vector3> curve = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
  NuvSetPositionsFromBezier(*line_, curve, 0.25f);
  // Samples at t = 0, 0.25, 0.5 and 0.75, then the end point, make 5. At t = 0.5 the two middle
  // points weigh 0.375 each and the ends 0.125, which gives (0.5, 0.75).
  ASSERT_EQ(line_->positionCount(), 5);
  EXPECT_EQ(line_->getPosition(0), curve[0]);
  EXPECT_EQ(line_->getPosition(2), Vector3(0.5f, 0.75f, 0));
  EXPECT_EQ(line_->getPosition(4), curve[3]);
}

TEST_F(LineRendererExtensionsTest, BadStepsAndPathsLeaveTheLine) {
  line_->setPositionCount(2);
  NuvSetPositionsFromPath(*line_, std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}}, 0.0f);
  NuvSetPositionsFromBezier(*line_, std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, -1.0f);
  NuvSetPositionsFromPath(*line_, std::vector<Vector3>{}, 1.0f);
  NuvSetPositionsFromBezier(*line_, std::vector<Vector3>{{0, 0, 0}}, 0.5f);
  EXPECT_EQ(line_->positionCount(), 2);
  // One message for each of the four calls: a zero step, a negative step, an empty path and a
  // curve with a single control point.
  EXPECT_EQ(log().count("left unchanged"), 4);
}

// A tiny positive step would write millions of positions: the writers refuse a step
// that needs more than about MaxPositions and leave the line as it was.
TEST_F(LineRendererExtensionsTest, StepsTooSmallForTheirPathAreRefused) {
  struct Case {
    const char* name;
    bool bezier;
    std::vector<Vector3> points;
    float step;
  };
  // The first path would need 10 / 1e-5 = 1,000,000 steps. The corner path needs about 60,000 for
  // each segment, so only the 120,000 of both together passes the bound. For the smallest float, 1
  // / step overflows to infinity, so the count has to be checked before it becomes an integer.
  const Case cases[] = {
      {"a short path, a tiny step", false, {{0, 0, 0}, {10, 0, 0}}, 1e-5f},
      {"a corner path whose segments add up past the bound",
       false,
       {{0, 0, 0}, {0.6f, 0, 0}, {0.6f, 0.6f, 0}},
       1e-5f},
      {"a huge segment", false, {{0, 0, 0}, {1e30f, 0, 0}}, 1.0f},
      {"an endless segment", false, {{0, 0, 0}, {std::numeric_limits<float>::infinity(), 0, 0}}, 1.0f},
      {"a curve, a tiny step", true, {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, 1e-6f},
      {"a curve, the smallest float",
       true,
       {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}},
       std::numeric_limits<float>::denorm_min()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    line_->setPositionCount(2);
    // A marker value: if a refused call had written anything to this position, the comparison
    // below would show it.
    line_->setPosition(1, {7, 7, 7});
    if (c.bezier)
      NuvSetPositionsFromBezier(*line_, c.points, c.step);
    else
      NuvSetPositionsFromPath(*line_, c.points, c.step);
    ASSERT_EQ(line_->positionCount(), 2);
    EXPECT_EQ(line_->getPosition(1), Vector3(7, 7, 7));
    EXPECT_EQ(log().count("is too small"), 1);
    // Cleared so that the count of 1 holds for the next case on its own.
    log().clear();
  }
}

TEST_F(LineRendererExtensionsTest, StepsWithinTheBoundWriteTheWholeLine) {
  // Half the bound along a path: 50 000 steps of 0.01 and the start point.
  NuvSetPositionsFromPath(*line_, std::vector<Vector3>{{0, 0, 0}, {500, 0, 0}}, 0.01f);
  // The step 0.01 has no exact float form, so the count may differ slightly from 50001; the last
  // point must still be exact.
  EXPECT_NEAR(line_->positionCount(), 50001, 50);
  EXPECT_EQ(line_->getPositions().back(), Vector3(500, 0, 0));
  const std::vector<Vector3> curve = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
  NuvSetPositionsFromBezier(*line_, curve, 1.0f / 50000.0f);
  EXPECT_NEAR(line_->positionCount(), 50001, 50);
  EXPECT_EQ(line_->getPositions().back(), curve[3]);
  EXPECT_EQ(log().count("is too small"), 0);
}

TEST_F(LineRendererExtensionsTest, ColoursAndPositions) {
  NuvSetColor(*line_, plat::Color(1, 0, 0, 1));
  EXPECT_EQ(line_->startColor().r, 1.0f);
  EXPECT_EQ(line_->endColor().r, 1.0f);
  NuvSetColor(*line_, plat::Color(0, 1, 0, 1), plat::Color(0, 0, 1, 1));
  EXPECT_EQ(line_->startColor().g, 1.0f);
  EXPECT_EQ(line_->endColor().b, 1.0f);
  line_->setPositionCount(3);
  NuvSetPositions(*line_, std::vector<Vector3>{{1, 1, 1}, {2, 2, 2}});
  // Two points go into a line of three: the count stays 3 and the third position keeps its zero.
  EXPECT_EQ(line_->positionCount(), 3);
  EXPECT_EQ(line_->getPosition(1), Vector3(2, 2, 2));
  EXPECT_EQ(line_->getPosition(2), Vector3(0, 0, 0));
}

}  // namespace
