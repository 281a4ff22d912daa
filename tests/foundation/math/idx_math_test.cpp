/*
 * Checks index wrapping and forward distance on a ring.
 */
#include "foundation/math/idx_math.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace {

namespace IdxMath = Nuvak::NuvakLib::Math::IdxMath;

TEST(IdxMathTest, RingIndices) {
  EXPECT_EQ(IdxMath::RepeatIdx(-1, 5), 4);
  EXPECT_EQ(IdxMath::RepeatIdx(7, 5), 2);
  EXPECT_EQ(IdxMath::RepeatIdx(-10, 5), 0);
  EXPECT_EQ(IdxMath::RepeatIdx(3, 0), 3);
  // A plain remainder of the minimum by -1 overflows, so this count needs its own path.
  EXPECT_EQ(IdxMath::RepeatIdx(std::numeric_limits<std::int32_t>::min(), -1), 0);
  EXPECT_EQ(IdxMath::Distance(4, 1, 5), 2);
  // Distance runs forwards only: 1 to 4 takes 3 steps, not 2 backwards.
  EXPECT_EQ(IdxMath::Distance(1, 4, 5), 3);
  EXPECT_EQ(IdxMath::Distance(2, 2, 5), 0);
}

}  // namespace
