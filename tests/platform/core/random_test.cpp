/*
 * Checks that vector draws stay within their shapes and share one seeded state with the scalar
 * draws, so that one initState() makes a whole sequence repeatable.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/random.hpp"

namespace plat {
namespace {

TEST(RandomTest, VectorDrawsStayInTheirShapes) {
  Random::initState(20);
  double sum = 0.0;
  for (int i = 0; i < 2000; ++i) {
    Vector3 in = Random::insideUnitSphere();
    EXPECT_LE(in.sqrMagnitude(), 1.0f);
    Vector3 on = Random::onUnitSphere();
    EXPECT_NEAR(on.magnitude(), 1.0f, 1e-5f);
    Vector2 circle = Random::insideUnitCircle();
    EXPECT_LE(circle.sqrMagnitude(), 1.0f);
    sum += on.y;
  }
  // For uniform directions y deviates by about 0.577, so the mean of 2000 draws deviates by about
  // 0.013; the tolerance is nearly four times that.
  EXPECT_NEAR(sum / 2000.0, 0.0, 0.05) << "directions are not biased";
}

TEST(RandomTest, OneSeedDrivesEveryDraw) {
  auto run = [] {
    Random::initState(20);
    Vector3 a = Random::insideUnitSphere();
    int b = Random::range(0, 100);
    Vector3 c = Random::onUnitSphere();
    return std::tuple{a.x, a.y, a.z, b, c.x, c.y, c.z};
  };
  EXPECT_EQ(run(), run());
  Random::initState(20);
  float first = base::Random::value();
  Random::initState(20);
  (void)Random::insideUnitCircle();
  EXPECT_NE(base::Random::value(), first) << "vector draws advance the shared state";
}

}  // namespace
}  // namespace plat
