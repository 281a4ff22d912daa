/*
 * Checks a weighted random bag that deals out its elements in cycles, each element as often as its
 * count, before it refills. Draws come from the shared base::Random, so the tests seed it to get
 * repeatable orders. Peek sets one drawn value aside, and the next PickRandom returns that value
 * before anything new is drawn.
 */
#include "ecs/debug/nuv_bucket.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

std::string Draw(NuvBucket<char>& bag, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += bag.PickRandom();
  return out;
}

std::string Sorted(std::string s) {
  std::sort(s.begin(), s.end());
  return s;
}

TEST(NuvBucket, EachCycleDrawsEveryElementAsOftenAsItsCount) {
  base::Random::initState(7);
  NuvBucket<char> bag;
  bag.Add('a', 2);
  bag.Add('b', 1);
  bag.Add('x', 0);
  bag.Add('n', -3);  // a negative count is drawn once per cycle
  // The zero count adds no entry, while the negative one does. A cycle is therefore 2 + 1 + 1 = 4
  // draws, compared in sorted form because the order inside it is random.
  EXPECT_EQ(bag.list.size(), 3u);
  for (int cycle = 0; cycle < 20; ++cycle) EXPECT_EQ(Sorted(Draw(bag, 4)), "aabn") << cycle;
}

TEST(NuvBucket, TheOrderVariesAndFollowsTheSharedSeed) {
  NuvBucket<char> bag;
  for (char c : std::string("abcdef")) bag.Add(c, 1);
  base::Random::initState(11);
  const std::string first = Draw(bag, 6 * 10);
  base::Random::initState(11);
  // Reseeding alone would not be enough in mid-cycle; Reset also puts the pick list back to full.
  bag.Reset();
  EXPECT_EQ(Draw(bag, 6 * 10), first);
  EXPECT_NE(first.substr(0, 6), first.substr(6, 6));
}

TEST(NuvBucket, PeekHoldsOneDrawForTheNextPick) {
  base::Random::initState(3);
  NuvBucket<char> bag;
  bag.Add('a', 1);
  bag.Add('b', 1);
  const char peeked = bag.Peek();
  EXPECT_EQ(bag.Peek(), peeked);
  EXPECT_EQ(bag.pickList.size(), 1u);  // one draw only
  EXPECT_EQ(bag.PickRandom(), peeked);
  EXPECT_EQ(bag.pickList.size(), 1u);
  EXPECT_NE(bag.PickRandom(), peeked);
  EXPECT_TRUE(bag.pickList.empty());
}

TEST(NuvBucket, ResetRestoresFullCountsAndKeepsAPeekedValue) {
  base::Random::initState(5);
  NuvBucket<char> bag;
  bag.Add('a', 3);
  bag.Add('b', 3);
  Draw(bag, 4);
  const char held = bag.Peek();
  bag.Reset();
  // Four draws and the peek used five of the six elements. Reset restores all six, and the held
  // value comes on top of them, so seven picks follow.
  EXPECT_EQ(bag.pickList.size(), 2u);
  EXPECT_EQ(bag.pickList[0].number + bag.pickList[1].number, 6);
  EXPECT_EQ(bag.PickRandom(), held);
  EXPECT_EQ(Sorted(Draw(bag, 6)), "aaabbb");
}

TEST(NuvBucket, AnEmptyBagIsAProgrammingError) {
  NuvBucket<int> bag;
  EXPECT_THROW(bag.PickRandom(), Nuvak::Ecs::EcsException);
  EXPECT_THROW(bag.Peek(), Nuvak::Ecs::EcsException);
}

}  // namespace
