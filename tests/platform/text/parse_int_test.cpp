/*
 * Checks which texts tryParseInt32 reads as a 32-bit decimal and which it refuses with an empty
 * optional. Space around the number is allowed, space inside it is not.
 */
#include "platform/text/parse_int.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string_view>

namespace plat {
namespace {

TEST(ParseInt, AcceptsDecimalInt32WithSignAndSurroundingSpace) {
  struct Case {
    std::string_view text;
    std::int32_t value;
  };
  // The last two are the ends of the int32 range; the refused list starts one past each.
  const Case cases[] = {
      {"0", 0},
      {"42", 42},
      {"-7", -7},
      {"+7", 7},
      {"  12 ", 12},
      {"\t\r\n5\n", 5},
      {"007", 7},
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
  };
  for (const Case& c : cases) {
    const std::optional<std::int32_t> parsed = tryParseInt32(c.text);
    // Has to stop the test here, since reading an empty optional below is undefined.
    ASSERT_TRUE(parsed.has_value()) << "'" << c.text << "'";
    EXPECT_EQ(*parsed, c.value) << "'" << c.text << "'";
  }
}

TEST(ParseInt, RejectsEverythingElse) {
  // The twenty nines overflow even 64 bits, so a wider intermediate value alone would not catch
  // them.
  const std::string_view bad[] = {
      "",    " ",   "+",    "-",   "2147483648", "-2147483649", "1 2", "12a",
      "a12", "1.5", "0x10", "+-1", "--1",        "- 1",         "1e3", "99999999999999999999"};
  for (std::string_view text : bad) EXPECT_FALSE(tryParseInt32(text).has_value()) << "'" << text << "'";
}

}  // namespace
}  // namespace plat
