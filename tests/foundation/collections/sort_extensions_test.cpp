/*
 * Sorts small lists through comparisons that return a negative, zero or positive int, in place
 * with Sort and into a new list with OrderBy.
 */
#include "foundation/collections/sort_extensions.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace NuvakLib;

TEST(SortExtensionsTest, SortsByComparisonAndOwnOrder) {
  std::vector<int> list = {3, 1, 2, 5, 4};
  SortExtensions::Sort<int>(list, [](const int& a, const int& b) { return b - a; });
  EXPECT_EQ(list, (std::vector<int>{5, 4, 3, 2, 1}));
  SortExtensions::Sort(list);
  EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(SortExtensionsTest, OrderByIsStableAndLeavesTheSource) {
  using Item = std::pair<int, std::string>;
  const std::vector<Item> source = {{2, "a"}, {1, "b"}, {2, "c"}, {1, "d"}};
  const auto ordered =
      SortExtensions::OrderBy<Item>(source, [](const Item& x, const Item& y) { return x.first - y.first; });
  // Items with equal keys keep their source order: b before d, a before c.
  EXPECT_EQ(ordered, (std::vector<Item>{{1, "b"}, {1, "d"}, {2, "a"}, {2, "c"}}));
  EXPECT_EQ(source[0].second, "a");
}

TEST(SortExtensionsTest, InconsistentComparisonStaysInsideTheList) {
  std::vector<int> list(100);
  // 37 and 100 share no factor, so this fills the list with 0 to 99, each once, in mixed order.
  for (int i = 0; i < 100; ++i) list[static_cast<std::size_t>(i)] = (i * 37) % 100;
  // Claims that each item precedes the other, which breaks the strict weak ordering std::sort
  // requires; hence just the size is checked.
  SortExtensions::Sort<int>(list, [](const int&, const int&) { return -1; });
  EXPECT_EQ(list.size(), 100u);
}

TEST(ComparisonComparerTest, WrapsTheComparison) {
  const ComparisonComparer<int> comparer([](const int& a, const int& b) { return a - b; });
  EXPECT_LT(comparer.Compare(1, 2), 0);
  EXPECT_TRUE(comparer(1, 2));
  // Equal items must give false, as a strict less-than does.
  EXPECT_FALSE(comparer(2, 2));
}

}  // namespace
