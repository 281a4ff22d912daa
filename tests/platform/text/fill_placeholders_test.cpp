#include "platform/text/fill_placeholders.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plat {
namespace {

TEST(FillPlaceholders, FillsFirstOccurrencesInOrder) {
  struct Case {
    std::string text;
    std::vector<std::string> parameters;
    std::string expected;
  };
  const Case cases[] = {
      {"Level %s of %s", {"3", "10"}, "Level 3 of 10"},
      {"Level %s of %s", {"3"}, "Level 3 of %s"},  // surplus placeholder stays
      {"Score %s", {"3", "10"}, "Score 3"},        // surplus parameter dropped
      {"no placeholder", {"x"}, "no placeholder"},
      {"%s and %s", {"%s!", "B"}, "B! and %s"},      // the search restarts at the start
      {"cost %s", {"$1 \\0 $&"}, "cost $1 \\0 $&"},  // inserted literally
      {"%s%s", {"a", "b"}, "ab"},
      {"", {"a"}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(fillPlaceholders(c.text, c.parameters), c.expected) << c.text;
}

}  // namespace
}  // namespace plat
