/*
 * Checks a bit set stored as 32-bit words, through two helpers: one builds a set from a word count
 * and bit numbers, the other reads it back through Iterate as a vector. The cases concentrate on
 * word borders, sets of different lengths and the set with no words at all.
 */
#include "ecs/detail/bit_set.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "ecs/ecs_exception.hpp"

namespace {

using Nuvak::Ecs::BitSet;

BitSet Of(int words, std::initializer_list<int> bits) {
  BitSet set(words);
  for (int b : bits) set.SetBit(b);
  return set;
}

std::vector<int> Bits(const BitSet& set) {
  std::vector<int> out;
  for (int b : set.Iterate()) out.push_back(b);
  return out;
}

TEST(BitSet, IterateYieldsSetBitsInAscendingOrderSkippingEmptyWords) {
  // 31 and 32 are neighbours on either side of the first word border, and 95 is the last bit that
  // three words can hold (3 * 32 - 1).
  EXPECT_EQ(Bits(Of(3, {95, 0, 32, 31})), (std::vector<int>{0, 31, 32, 95}));
  EXPECT_EQ(Bits(Of(6, {160})), (std::vector<int>{160}));
  EXPECT_TRUE(Bits(Of(2, {})).empty());
  EXPECT_TRUE(Bits(BitSet()).empty());
  EXPECT_EQ(Of(6, {1, 100, 191}).NumberOfSetBits(), 3);
}

TEST(BitSet, SetTestsWordByWord) {
  struct Case {
    BitSet a, b;
    bool same, subset, any;
  };
  const Case cases[] = {
      {Of(2, {1, 40}), Of(2, {1, 40}), true, true, true},
      {Of(2, {1}), Of(2, {1, 40}), false, true, true},
      {Of(2, {1, 40}), Of(2, {1}), false, false, true},
      {Of(2, {2}), Of(2, {40}), false, false, false},
      {Of(2, {}), Of(2, {40}), false, true, false},
      {BitSet(), Of(1, {3}), true, true, false},  // 0 words: equal to anything, subset, no match
      {Of(5, {150}), Of(5, {150}), true, true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a.IsSame(c.b), c.same);
    EXPECT_EQ(c.a.IsSubsetOf(c.b), c.subset);
    EXPECT_EQ(c.a.AnyMatchingBits(c.b), c.any);
  }
}

TEST(BitSet, CopiesAreIndependentAndHashIsTheOrOfWords) {
  BitSet a = Of(6, {0, 33, 170});
  BitSet b = a.Clone();
  b.ClearBit(170);
  EXPECT_TRUE(a.IsBitSet(170));
  EXPECT_FALSE(b.IsBitSet(170));
  // Bits 0, 33 and 65 give the words 1, 2 and 2, and 1 | 2 | 2 is 0b11.
  EXPECT_EQ(BitSet::Hash(Of(3, {0, 33, 65})), 0b11);
  EXPECT_EQ(BitSet::Hash(Of(1, {31})), static_cast<std::int32_t>(0x80000000u));
  a.ClearAll();
  EXPECT_EQ(a.NumberOfSetBits(), 0);
  int word = 0;
  int bit = 0;
  // 70 = 2 * 32 + 6.
  BitSet::GetIdx(70, word, bit);
  EXPECT_EQ(word, 2);
  EXPECT_EQ(bit, 6);
}

TEST(BitSet, BitsOutsideTheSetAreRefused) {
  BitSet set(1);
  // One word holds bits 0 to 31, so 32 is the first index past the end.
  EXPECT_THROW(set.SetBit(32), Nuvak::Ecs::EcsException);
  EXPECT_THROW(set.IsBitSet(-1), Nuvak::Ecs::EcsException);
  EXPECT_THROW(BitSet().ClearBit(0), Nuvak::Ecs::EcsException);
}

}  // namespace
