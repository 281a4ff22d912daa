/*
 * Checks an integer 2D vector as a value: arithmetic and its edge cases, then equality, hash and
 * text, and last the order in which a field visitor meets the components. FieldRecorder plays the
 * visitor, noting each value and then overwriting it through the reference.
 */
#include "foundation/values/vector2i.hpp"

#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/core/field_visitor.hpp"

namespace {

using NuvakLib::DataStructures::Vector2i;

TEST(Vector2iTest, DirectionConstants) {
  EXPECT_EQ(Vector2i::Left, Vector2i(-1, 0));
  EXPECT_EQ(Vector2i::Right, Vector2i(1, 0));
  EXPECT_EQ(Vector2i::Up, Vector2i(0, 1));
  EXPECT_EQ(Vector2i::Down, Vector2i(0, -1));
  EXPECT_EQ(Vector2i::Zero, Vector2i(0, 0));
}

TEST(Vector2iTest, ArithmeticAndTruncation) {
  // 3.5 and -1.5 are cut toward zero; rounding down would give -2 for y.
  EXPECT_EQ(Vector2i(7, -3) * 0.5f, Vector2i(3, -1));
  EXPECT_EQ(0.5f * Vector2i(7, -3), Vector2i(3, -1));
  EXPECT_EQ(Vector2i(7, -3) / 2.0f, Vector2i(3, -1));
  EXPECT_EQ(Vector2i(7, -3) * 2, Vector2i(14, -6));
  EXPECT_EQ(3 * Vector2i(1, 2), Vector2i(3, 6));
  EXPECT_EQ(Vector2i(1, 2) + Vector2i(3, 4), Vector2i(4, 6));
  EXPECT_EQ(Vector2i(1, 2) - Vector2i(3, 4), Vector2i(-2, -2));
  EXPECT_EQ(Vector2i::Lerp({0, 0}, {3, 3}, 0.5f), Vector2i(1, 1));
  // The factor is held to 0..1, so 2 gives the end and -1 the start, not points beyond them.
  EXPECT_EQ(Vector2i::Lerp({0, 0}, {3, -3}, 2.0f), Vector2i(3, -3));
  EXPECT_EQ(Vector2i::Lerp({0, 0}, {3, -3}, -1.0f), Vector2i(0, 0));
  EXPECT_FLOAT_EQ(Vector2i(3, 4).Magnitude(), 5.0f);
  EXPECT_EQ(Vector2i(3, 4).ToVector2().x, 3.0f);
}

TEST(Vector2iTest, OverflowWrapsAndBadFloatsAreGuarded) {
  const std::int32_t max = std::numeric_limits<std::int32_t>::max();
  const std::int32_t min = std::numeric_limits<std::int32_t>::min();
  EXPECT_EQ(Vector2i(max, 0) + Vector2i(1, 0), Vector2i(min, 0));
  // 2 x 2147483647 = 4294967294, which is -2 in 32 bits.
  EXPECT_EQ(Vector2i(max, 1) * 2, Vector2i(-2, 2));
  EXPECT_TRUE(std::isnan(Vector2i(46341, 0).Magnitude()));  // 46341^2 wraps negative
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // NaN becomes 0. Products too large for an int stop at the limit of their sign, and the
  // infinities from a division by zero end the same way.
  EXPECT_EQ(Vector2i(1, 1) * nan, Vector2i(0, 0));
  EXPECT_EQ(Vector2i(1, -1) * 1e30f, Vector2i(max, min));
  EXPECT_EQ(Vector2i(1, -1) / 0.0f, Vector2i(max, min));
}

TEST(Vector2iTest, EqualityHashAndText) {
  EXPECT_EQ(Vector2i(2, 5).GetHashCode(), (2 * 397) ^ 5);
  EXPECT_EQ(Vector2i(-1, 3).GetHashCode(), (-397) ^ 3);
  // The expected product is computed unsigned, where wrapping is defined; a signed one would
  // overflow.
  EXPECT_EQ(Vector2i(0x7FFFFFFF, 0).GetHashCode(), static_cast<std::int32_t>(0x7FFFFFFFu * 397u));
  EXPECT_TRUE(Vector2i(1, 2).Equals(std::any(Vector2i(1, 2))));
  EXPECT_FALSE(Vector2i(1, 2).Equals(std::any(Vector2i(2, 1))));
  // Another type in the std::any, or none at all, compares unequal instead of throwing.
  EXPECT_FALSE(Vector2i(1, 2).Equals(std::any(std::string("(1,2)"))));
  EXPECT_FALSE(Vector2i(1, 2).Equals(std::any()));
  EXPECT_NE(Vector2i(1, 2), Vector2i(1, 3));
  EXPECT_EQ(Vector2i(1, -2).ToString(), "(1,-2)");
  std::unordered_set<Vector2i> set = {{1, 2}, {1, 2}, {2, 1}};
  EXPECT_EQ(set.size(), 2u);
}

// Records the declared fields and writes new values into them, as a reader of authored data does.
class FieldRecorder final : public plat::FieldVisitor {
 public:
  bool beginObject(std::string_view name) override {
    seen.push_back("{" + std::string(name));
    return true;
  }
  void endObject() override { seen.push_back("}"); }
  void visit(std::string_view name, std::int32_t& value) override {
    seen.push_back(std::string(name) + "=" + std::to_string(value));
    // Each field gets the next number, so the 40 and 41 read back below show that x was visited
    // before y.
    value = next++;
  }

  std::vector<std::string> seen;
  std::int32_t next = 40;
};

TEST(Vector2iTest, AuthoredDataHoldsItAsXThenY) {
  Vector2i cell(7, -3);
  FieldRecorder recorder;
  plat::FieldVisitor& visitor = recorder;
  visitor("cell", cell);
  EXPECT_EQ(recorder.seen, (std::vector<std::string>{"{cell", "x=7", "y=-3", "}"}));
  EXPECT_EQ(cell, Vector2i(40, 41));
}

}  // namespace
