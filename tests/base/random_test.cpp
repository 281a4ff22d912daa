/*
 * Checks that seeding repeats a sequence and that range() and value() keep within their bounds.
 */
#include "base/random.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using base::Random;

TEST(Random, SameSeedSameSequence) {
  Random::initState(20);
  std::vector<std::uint32_t> a;
  for (int i = 0; i < 8; ++i) a.push_back(Random::next());
  Random::initState(20);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Random::next(), a[i]);
  Random::initState(21);
  EXPECT_NE(Random::next(), a[0]);
}

TEST(Random, RangesStayInBounds) {
  Random::initState(1);
  // The integer range -3 to 4 excludes its upper end, leaving seven values; 2000 draws should meet
  // both -3 and 3.
  bool sawMin = false, sawMaxMinusOne = false;
  for (int i = 0; i < 2000; ++i) {
    int v = Random::range(-3, 4);
    ASSERT_GE(v, -3);
    ASSERT_LT(v, 4);
    sawMin |= v == -3;
    sawMaxMinusOne |= v == 3;
    float f = Random::range(2.0f, 5.0f);
    ASSERT_GE(f, 2.0f);
    ASSERT_LE(f, 5.0f);
    float u = Random::value();
    ASSERT_GE(u, 0.0f);
    ASSERT_LE(u, 1.0f);
  }
  EXPECT_TRUE(sawMin);
  EXPECT_TRUE(sawMaxMinusOne);
  EXPECT_EQ(Random::range(5, 5), 5);
  // Equal or reversed bounds return the first argument.
  EXPECT_EQ(Random::range(5, 2), 5);
  EXPECT_EQ(Random::range(INT32_MIN, INT32_MIN + 1), INT32_MIN);
}

}  // namespace
