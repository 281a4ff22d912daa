/*
 * Builds a graph of shards from index pairs, then reads back neighbours, cuts a shard loose and
 * splits member lists into connected groups.
 */
#include "platform/demolition/shard_graph.hpp"

#include <gtest/gtest.h>

namespace plat {
namespace {

using Groups = std::vector<std::vector<int>>;

TEST(ShardGraph, LinksAreSymmetricAndDeduplicated) {
  // The pair {1, 0} repeats {0, 1} and adds nothing. The self link {3, 3} and the pairs with 9 or
  // -1, outside 0 to 3, are dropped.
  const ShardGraph g(4, {{0, 1}, {1, 0}, {2, 1}, {3, 3}, {0, 9}, {-1, 2}});
  EXPECT_EQ(g.neighbours(0), (std::vector<int>{1}));
  EXPECT_EQ(g.neighbours(1), (std::vector<int>{0, 2}));
  EXPECT_EQ(g.neighbours(2), (std::vector<int>{1}));
  EXPECT_TRUE(g.neighbours(3).empty());
  EXPECT_TRUE(g.linked(2, 1));
  EXPECT_FALSE(g.linked(0, 2));
}

TEST(ShardGraph, UnlinkRemovesBothDirections) {
  ShardGraph g(3, {{0, 1}, {1, 2}, {0, 2}});
  g.unlink(1);
  EXPECT_TRUE(g.neighbours(1).empty());
  EXPECT_EQ(g.neighbours(0), (std::vector<int>{2}));
  EXPECT_EQ(g.neighbours(2), (std::vector<int>{0}));
}

TEST(ShardGraph, GroupsCountOnlyLinksBetweenMembers) {
  // A chain 0-1-2-3-4 and a pair 5-6.
  const ShardGraph g(7, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {5, 6}});
  // The comparison includes order, so the first group begins with 4, as the member list does.
  EXPECT_EQ(g.groups({4, 3, 2, 1, 0, 5, 6}), (Groups{{4, 3, 2, 1, 0}, {5, 6}}));
  // Without 2 the chain falls in two.
  EXPECT_EQ(g.groups({0, 1, 3, 4, 6}), (Groups{{0, 1}, {3, 4}, {6}}));
  EXPECT_TRUE(g.groups({}).empty());
}

}  // namespace
}  // namespace plat
