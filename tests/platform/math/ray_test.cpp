/*
 * Checks that a ray holds a unit direction from both constructor and setter, so getPoint takes a
 * true distance: z is 3 + 2.5 = 5.5, not 3 + 25.
 */
#include "platform/math/ray.hpp"

#include <gtest/gtest.h>

#include "tests/platform/math/near.hpp"

namespace plat {
namespace {

using plat::testing::near;

TEST(Ray, DirectionIsAlwaysNormalized) {
  Ray ray{{1, 2, 3}, {0, 0, 10}};
  EXPECT_TRUE(near(ray.origin(), {1, 2, 3}, 0.0f));
  EXPECT_TRUE(near(ray.direction(), Vector3::forward()));
  EXPECT_TRUE(near(ray.getPoint(2.5f), {1, 2, 5.5f}));
  ray.setDirection({3, 4, 0});
  EXPECT_TRUE(near(ray.direction(), {0.6f, 0.8f, 0}));
  ray.setOrigin(Vector3::zero());
  EXPECT_TRUE(near(ray.getPoint(5), {3, 4, 0}));
  // A zero direction cannot be scaled to unit length and stays exactly zero.
  EXPECT_TRUE(near(Ray({0, 0, 0}, Vector3::zero()).direction(), Vector3::zero(), 0.0f));
}

}  // namespace
}  // namespace plat
