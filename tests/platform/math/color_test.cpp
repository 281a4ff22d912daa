/*
 * Checks color arithmetic, element access, equality and the parsing of HTML color text. Parsing
 * reports success through its return value and writes to an output color, so those tests fill the
 * color with a known value first and look at both. One table holds accepted text with its expected
 * channels, the other holds text that must be refused.
 */
#include "platform/math/color.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string_view>

#include "tests/platform/math/near.hpp"

namespace plat {
namespace {

using plat::testing::near;

TEST(Color, ConstantsAndArithmetic) {
  EXPECT_TRUE(near(Color::red(), {1, 0, 0, 1}, 0.0f));
  EXPECT_TRUE(near(Color::clear(), {0, 0, 0, 0}, 0.0f));
  EXPECT_TRUE(near(Color::gray(), Color::grey(), 0.0f));
  EXPECT_TRUE(near(Color(0.2f, 0.4f, 0.6f), {0.2f, 0.4f, 0.6f, 1.0f}, 0.0f));
  EXPECT_TRUE(near(Color(1, 0.5f, 0, 1) * Color(0.5f, 0.5f, 1, 0.5f), {0.5f, 0.25f, 0, 0.5f}));
  EXPECT_TRUE(near(Color::white() * 0.5f, {0.5f, 0.5f, 0.5f, 0.5f}));
  // Channels are not clamped: the two alphas of 1 add up to 2.
  EXPECT_TRUE(near(Color::red() + Color::blue(), {1, 0, 1, 2}));
  EXPECT_TRUE(near(Color::white() - Color::red(), {0, 1, 1, 0}));
  EXPECT_TRUE(near(Color::white() / 4.0f, {0.25f, 0.25f, 0.25f, 0.25f}));
  EXPECT_TRUE(near(Color::lerp(Color::black(), Color::white(), 0.25f), {0.25f, 0.25f, 0.25f, 1}));
  // lerp limits the factor to 1, while lerpUnclamped below runs on past the end.
  EXPECT_TRUE(near(Color::lerp(Color::black(), Color::white(), 4.0f), Color::white()));
  EXPECT_TRUE(
      near(Color::lerpUnclamped(Color::clear(), {0.1f, 0.1f, 0.1f, 0.1f}, 2.0f), {0.2f, 0.2f, 0.2f, 0.2f}));
  Color c = Color::black();
  c[3] = 0.5f;
  EXPECT_EQ(c.a, 0.5f);
  EXPECT_THROW(c[4] = 0.0f, std::out_of_range);
  // Equality allows a small difference: 1e-6 in one channel still matches, 0.01 does not.
  EXPECT_TRUE(Color(0.5f, 0.5f, 0.5f) == Color(0.5f, 0.5f, 0.500001f));
  EXPECT_FALSE(Color(0.5f, 0.5f, 0.5f) == Color(0.5f, 0.5f, 0.51f));
}

TEST(Color, ParsesHtmlNotation) {
  struct Case {
    std::string_view text;
    Color expected;
  };
  // In the short forms each digit is doubled, so #1234 means 0x11, 0x22, 0x33, 0x44. Without alpha
  // digits the alpha is 1. Names match in any case.
  const Case cases[] = {
      {"#FF0000", {1, 0, 0, 1}},
      {"#ff00ff", {1, 0, 1, 1}},
      {"#0000FF", {0, 0, 1, 1}},
      {"#00B140", {0, 177 / 255.0f, 64 / 255.0f, 1}},
      {"#f00", {1, 0, 0, 1}},
      {"#1234", {0x11 / 255.0f, 0x22 / 255.0f, 0x33 / 255.0f, 0x44 / 255.0f}},
      {"#00FF0080", {0, 1, 0, 128 / 255.0f}},
      {"#A1b2C3d4", {0xA1 / 255.0f, 0xB2 / 255.0f, 0xC3 / 255.0f, 0xD4 / 255.0f}},
      {"red", {1, 0, 0, 1}},
      {"Teal", {0, 128 / 255.0f, 128 / 255.0f, 1}},
      {"ORANGE", {1, 165 / 255.0f, 0, 1}},
      {"grey", {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}},
  };
  for (const Case& c : cases) {
    Color color{9, 9, 9, 9};
    EXPECT_TRUE(Color::tryParseHtmlString(c.text, color)) << c.text;
    EXPECT_TRUE(near(color, c.expected, 1e-6f)) << c.text;
  }
}

TEST(Color, RejectsMalformedTextAndKeepsTheColour) {
  // "#12 456" and "#-12345" have six characters after the '#', so a length check alone would let
  // them through; each character has to be a hex digit.
  const std::string_view bad[] = {"",           "#",       "#12",       "#12345", "#1234567",
                                  "#123456789", "#GG0000", "#12 456",   "FF0000", "#FF0000 ",
                                  " red",       "redd",    "notacolor", "#-12345"};
  for (std::string_view text : bad) {
    Color color{0.1f, 0.2f, 0.3f, 0.4f};
    EXPECT_FALSE(Color::tryParseHtmlString(text, color)) << "'" << text << "'";
    EXPECT_TRUE(near(color, {0.1f, 0.2f, 0.3f, 0.4f}, 0.0f)) << "'" << text << "'";
  }
}

}  // namespace
}  // namespace plat
