/*
 * Stores bits in 32-bit words, inline for small sets and on the heap for larger ones, and works on
 * them a word at a time. The heap block exists exactly when the word count exceeds InlineWords,
 * and the other operations reach either storage through Words().
 */
#include "ecs/detail/bit_set.hpp"

#include <algorithm>
#include <string>

#include "ecs/ecs_exception.hpp"

namespace Nuvak::Ecs {

// A negative count becomes an empty set. The heap words start at zero.
BitSet::BitSet(int numberOfSets) : numberOfSets_(numberOfSets < 0 ? 0 : numberOfSets) {
  if (numberOfSets_ > InlineWords)
    heap_ = std::make_unique<std::int32_t[]>(static_cast<std::size_t>(numberOfSets_));
}

BitSet::BitSet(const BitSet& other) : inline_(other.inline_), numberOfSets_(other.numberOfSets_) {
  if (other.heap_) {
    heap_ = std::make_unique<std::int32_t[]>(static_cast<std::size_t>(numberOfSets_));
    std::copy(other.heap_.get(), other.heap_.get() + numberOfSets_, heap_.get());
  }
}

BitSet& BitSet::operator=(const BitSet& other) {
  // The copy is completed before this set changes, so a failed allocation leaves it as it was.
  if (this != &other) *this = BitSet(other);
  return *this;
}

void BitSet::ThrowOutOfRange(int i, const char* operation) const {
  throw EcsException(std::string("BitSet.") + operation + ": bit " + std::to_string(i) + " is outside the " +
                     std::to_string(numberOfSets_ * SetBitLenght) + " bits of the set");
}

void BitSet::ClearAll() {
  std::int32_t* words = Words();
  for (int w = 0; w < numberOfSets_; ++w) words[w] = 0;
}

// Walks only this set's own words, as do the two tests below; further words of a longer other set
// are not looked at.
bool BitSet::IsSame(const BitSet& other) const {
  const std::int32_t* words = Words();
  for (int w = 0; w < numberOfSets_; ++w)
    if (words[w] != other.Word(w)) return false;
  return true;
}

bool BitSet::IsSubsetOf(const BitSet& other) const {
  const std::int32_t* words = Words();
  // Looks for a bit here that the other lacks: 0101 against 0111 leaves nothing, so it is a
  // subset. An empty set passes.
  for (int w = 0; w < numberOfSets_; ++w)
    if ((words[w] & ~other.Word(w)) != 0) return false;
  return true;
}

bool BitSet::AnyMatchingBits(const BitSet& other) const {
  const std::int32_t* words = Words();
  for (int w = 0; w < numberOfSets_; ++w)
    if ((words[w] & other.Word(w)) != 0) return true;
  return false;
}

int BitSet::NumberOfSetBits() const {
  int n = 0;
  const std::int32_t* words = Words();
  // popcount accepts only unsigned types, hence the cast.
  for (int w = 0; w < numberOfSets_; ++w) n += std::popcount(static_cast<std::uint32_t>(words[w]));
  return n;
}

// Equal sets hash alike, but word order is lost: words 1, 2 and words 2, 1 both give 3. A match
// still needs IsSame.
std::int32_t BitSet::Hash(const BitSet& set) {
  std::int32_t h = 0;
  const std::int32_t* words = set.Words();
  for (int w = 0; w < set.numberOfSets_; ++w) h |= words[w];
  return h;
}

}  // namespace Nuvak::Ecs
