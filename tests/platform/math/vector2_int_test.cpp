/*
 * Checks integer vector arithmetic with exact comparison, and the passage between int and float in
 * conversions and lengths. Results that leave the int range are defined: arithmetic wraps, while
 * conversion from float stops at the limit.
 */
#include "platform/math/vector2_int.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <stdexcept>

namespace plat {
namespace {

TEST(Vector2Int, ArithmeticAndExactEquality) {
  const Vector2Int a{1, 2}, b{4, -6};
  EXPECT_EQ(a + b, Vector2Int(5, -4));
  EXPECT_EQ(a - b, Vector2Int(-3, 8));
  EXPECT_EQ(-a, Vector2Int(-1, -2));
  EXPECT_EQ(a * 3, Vector2Int(3, 6));
  EXPECT_EQ(3 * a, Vector2Int(3, 6));
  EXPECT_EQ(Vector2Int::scale(a, b), Vector2Int(4, -12));
  EXPECT_EQ(Vector2Int::min(a, b), Vector2Int(1, -6));
  EXPECT_EQ(Vector2Int::max(a, b), Vector2Int(4, 2));
  EXPECT_NE(a, Vector2Int(1, 3));
  EXPECT_EQ(Vector2Int::up() + Vector2Int::right(), Vector2Int::one());
  EXPECT_EQ(Vector2Int::down() + Vector2Int::left(), -Vector2Int::one());
  Vector2Int c = a;
  c += b;
  c -= Vector2Int::one();
  c *= 2;
  // (1, 2) + (4, -6) - (1, 1) is (4, -5), then doubled.
  EXPECT_EQ(c, Vector2Int(8, -10));
  c[1] = 3;
  EXPECT_EQ(c[1], 3);
  EXPECT_THROW(c[2] = 0, std::out_of_range);
}

TEST(Vector2Int, LengthsAndConversions) {
  EXPECT_EQ(Vector2Int(3, 4).magnitude(), 5.0f);
  EXPECT_EQ(Vector2Int(3, 4).sqrMagnitude(), 25);
  EXPECT_EQ(Vector2Int::distance({1, 1}, {4, 5}), 5.0f);
  const Vector2 asFloat = Vector2Int(-2, 7);
  EXPECT_EQ(asFloat.x, -2.0f);
  EXPECT_EQ(asFloat.y, 7.0f);
  // Halves go to the even neighbour, so 2.5 becomes 2 and not 3.
  EXPECT_EQ(Vector2Int::roundToInt({2.5f, -1.5f}), Vector2Int(2, -2));
  EXPECT_EQ(Vector2Int::floorToInt({2.5f, -1.5f}), Vector2Int(2, -2));
  EXPECT_EQ(Vector2Int::ceilToInt({2.5f, -1.5f}), Vector2Int(3, -1));
  // NaN has no nearest integer and becomes 0.
  EXPECT_EQ(Vector2Int::roundToInt({std::numeric_limits<float>::quiet_NaN(), 1e20f}), Vector2Int(0, INT_MAX));
}

TEST(Vector2Int, OverflowWrapsInsteadOfBeingUndefined) {
  EXPECT_EQ(Vector2Int(INT_MAX, 0) + Vector2Int(1, 0), Vector2Int(INT_MIN, 0));
  EXPECT_EQ(Vector2Int(INT_MIN, 0) - Vector2Int(1, 0), Vector2Int(INT_MAX, 0));
  // INT_MIN has no positive counterpart in int, so negation returns it unchanged.
  EXPECT_EQ(-Vector2Int(INT_MIN, 0), Vector2Int(INT_MIN, 0));
  // 2500000000 is above INT_MAX and wraps to -1794967296.
  EXPECT_EQ(Vector2Int(50000, 0).sqrMagnitude(), static_cast<int>(2500000000u));
  // Lengths and distances are exact beyond the int range of their squares.
  EXPECT_EQ(Vector2Int(50000, 0).magnitude(), 50000.0f);
  // Subtracting these as int would wrap and give a length of 1. The expected literal itself rounds
  // to 2^32 as a float.
  EXPECT_EQ(Vector2Int::distance({INT_MIN, 0}, {INT_MAX, 0}), 4294967295.0f);
}

}  // namespace
}  // namespace plat
