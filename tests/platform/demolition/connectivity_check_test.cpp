#include "platform/demolition/connectivity_check.hpp"

#include <gtest/gtest.h>

namespace plat {
namespace {

using Groups = std::vector<std::vector<int>>;

// A 4 x 3 wall of fragments, index = row * 4 + column, linked to the fragments
// beside, above and below:
//   8  9 10 11
//   4  5  6  7
//   0  1  2  3
ShardGraph wall() {
  std::vector<std::pair<int, int>> links;
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 4; ++c) {
      if (c + 1 < 4) links.push_back({r * 4 + c, r * 4 + c + 1});
      if (r + 1 < 3) links.push_back({r * 4 + c, (r + 1) * 4 + c});
    }
  }
  return ShardGraph(12, links);
}

std::vector<int> all() { return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}; }

TEST(ConnectivityCheck, Cases) {
  struct Case {
    const char* name;
    std::vector<int> activated;
    std::vector<int> hooked;
    std::vector<int> unyielding;
    std::vector<int> loose;
    Groups children;
    std::vector<int> stays;
  };
  const Case cases[] = {
      {"nothing changed: the whole building splits off as one cluster", {}, {}, {}, {}, {all()}, {}},
      {"held by an unyielding fragment, it stays", {}, {}, {0}, {}, {}, all()},
      {"an activated fragment leaves; the rest is one group",
       {5},
       {},
       {},
       {},
       {{0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11}},
       {}},
      {"a hooked fragment is cut loose", {}, {6}, {}, {6}, {{0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11}}, {}},
      {"a hooked corner isolates nothing else", {}, {0}, {}, {0}, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}, {}},
      // Hooking column 1 cuts the wall in a 1-wide and a 2-wide part: the smaller
      // stays while something holds it, else it is checked again and splits off too.
      {"a cut column: both parts split off, the larger first",
       {},
       {1, 5, 9},
       {},
       {1, 5, 9},
       {{2, 3, 6, 7, 10, 11}, {0, 4, 8}},
       {}},
      {"a cut column with the smaller part held: it stays",
       {},
       {1, 5, 9},
       {4},
       {1, 5, 9},
       {{2, 3, 6, 7, 10, 11}},
       {0, 4, 8}},
      {"a cut column with the larger part held: it rejoins",
       {},
       {1, 5, 9},
       {11},
       {1, 5, 9},
       {},
       {0, 4, 8, 2, 3, 6, 7, 10, 11}},
      // Hooking the middle row leaves the bottom and top rows, four each: the first
      // stays, and with nothing holding it splits off after the other.
      {"equal parts: the other first, then the one that stayed",
       {},
       {4, 5, 6, 7},
       {},
       {4, 5, 6, 7},
       {{8, 9, 10, 11}, {0, 1, 2, 3}},
       {}},
      {"equal parts, the first held", {}, {4, 5, 6, 7}, {0}, {4, 5, 6, 7}, {{8, 9, 10, 11}}, {0, 1, 2, 3}},
      // Fragment 3 loses both neighbours (2 and 7 hooked) without being hooked itself.
      {"a fragment left without neighbours is loose too",
       {},
       {2, 7},
       {},
       {2, 3, 7},
       {{0, 1, 4, 5, 6, 8, 9, 10, 11}},
       {}},
      {"activated neighbours leave a fragment loose",
       {2, 7},
       {},
       {},
       {3},
       {{0, 1, 4, 5, 6, 8, 9, 10, 11}},
       {}},
      {"everything hooked", {}, all(), {}, all(), {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShardGraph graph = wall();
    std::vector<bool> activated(12, false), unyielding(12, false);
    for (int i : c.activated) activated[i] = true;
    for (int i : c.unyielding) unyielding[i] = true;
    std::vector<int> cluster = all();
    const ConnectivityCheckResult r = runConnectivityCheck(graph, cluster, activated, c.hooked, unyielding);
    EXPECT_EQ(r.loose, c.loose);
    EXPECT_EQ(r.childClusters, c.children);
    EXPECT_EQ(cluster, c.stays);
    for (int h : c.hooked) EXPECT_TRUE(graph.neighbours(h).empty());
  }
}

TEST(ConnectivityCheck, LaterChecksWorkOnWhatStayed) {
  ShardGraph graph = wall();
  std::vector<bool> activated(12, false), unyielding(12, false);
  unyielding[4] = true;
  std::vector<int> cluster = all();
  auto first = runConnectivityCheck(graph, cluster, activated, {1, 5, 9}, unyielding);
  ASSERT_EQ(cluster, (std::vector<int>{0, 4, 8}));
  for (int i : first.loose) activated[i] = true;
  // The hooked list keeps its entries; a second check with nothing new keeps what
  // is held, and one more hook cuts it apart.
  auto second = runConnectivityCheck(graph, cluster, activated, {1, 5, 9}, unyielding);
  EXPECT_TRUE(second.loose.empty());
  EXPECT_TRUE(second.childClusters.empty());
  EXPECT_EQ(cluster, (std::vector<int>{0, 4, 8}));
  auto third = runConnectivityCheck(graph, cluster, activated, {1, 5, 9, 4}, unyielding);
  EXPECT_EQ(third.loose, (std::vector<int>{0, 4, 8}));
  EXPECT_TRUE(third.childClusters.empty());
  EXPECT_TRUE(cluster.empty());
}

TEST(ConnectivityCheck, HookedIndicesOutOfRangeAreIgnored) {
  ShardGraph graph = wall();
  std::vector<int> cluster = all();
  const auto r = runConnectivityCheck(graph, cluster, {}, {-1, 12, 400}, {});
  EXPECT_TRUE(r.loose.empty());
  EXPECT_EQ(r.childClusters, (Groups{all()}));
}

}  // namespace
}  // namespace plat
