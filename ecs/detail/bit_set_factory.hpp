/*
 * Gives component sets one common length and tag sets another, by caching both word counts in
 * static members where -1 means not yet computed.
 */
#pragma once
// Word counts of component and tag bit sets, computed once from the registry.

#include <cstdint>

#include "ecs/detail/bit_set.hpp"

namespace Nuvak::Ecs {

class BitSetFactory {
 public:
  static int ComponentNumberOfSets();
  static int TagNumberOfSets();
  static BitSet CreateComponentBitSet() { return BitSet(ComponentNumberOfSets()); }
  static BitSet CreateTagBitSet() { return BitSet(TagNumberOfSets()); }
  static std::int32_t Hash(const BitSet& set) { return BitSet::Hash(set); }
  static std::int32_t Hash(const BitSet& componentSet, const BitSet& tagSet) {
    return BitSet::Hash(componentSet) | BitSet::Hash(tagSet);
  }

  static void ResetForTests() {
    componentNumberOfSets = -1;
    tagNumberOfSets = -1;
  }

 private:
  // Rounds up to whole words: 32 ids need 1 word, 33 need 2, and 0 need none.
  static int WordsFor(int count) {
    return count / BitSet::SetBitLenght + (count % BitSet::SetBitLenght != 0 ? 1 : 0);
  }

  static inline int componentNumberOfSets = -1;
  static inline int tagNumberOfSets = -1;
};

}  // namespace Nuvak::Ecs
