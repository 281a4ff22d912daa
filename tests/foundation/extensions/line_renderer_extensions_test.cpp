#include "foundation/extensions/line_renderer_extensions.hpp"

#include <gtest/gtest.h>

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
  ExpectPositions({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {2, 2, 0}});
  // Spacing restarts at the corner: 0.8 then the rest of the segment.
  NuvSetPositionsFromPath(*line_, std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 0.8f);
  ExpectPositions({{0, 0, 0}, {0.8f, 0, 0}, {1, 0, 0}, {1, 0.8f, 0}, {1, 1, 0}});
}

TEST_F(LineRendererExtensionsTest, BezierSamplesBelowOneThenTheLastPoint) {
  const std::vector<Vector3> curve = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
  NuvSetPositionsFromBezier(*line_, curve, 0.25f);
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
  EXPECT_EQ(log().count("left unchanged"), 4);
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
  EXPECT_EQ(line_->positionCount(), 3);
  EXPECT_EQ(line_->getPosition(1), Vector3(2, 2, 2));
  EXPECT_EQ(line_->getPosition(2), Vector3(0, 0, 0));
}

}  // namespace
