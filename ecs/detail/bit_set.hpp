/*
 * Packs small integer ids into 32-bit words, sized once at construction. Single-id calls go
 * through CheckedWord, which throws on an id outside the set, and then shift within the word that
 * Words() picks from the inline or heap storage. Iterate() reads through Word() instead, whose 0
 * past the end lets a walk stop without a range test of its own.
 */
#pragma once
// A fixed-length set of small integers, 32 bits per word. Sets of up to four
// words (128 ids) live inline, so entity records need no allocation.

#include <array>
#include <bit>
#include <cstdint>
#include <memory>

namespace Nuvak::Ecs {

class BitSet {
 public:
  static constexpr int SetBitLenght = 32;

  /// The lazy ascending walk over the set bits returned by Iterate().
  class BitRange {
   public:
    class iterator {
     public:
      using value_type = int;
      using difference_type = std::ptrdiff_t;
      iterator() = default;
      iterator(const BitSet* set, int word) : set_(set), word_(word) {
        // The word is copied when the walk enters it, so later changes to that word are not seen,
        // while words further on are read when reached.
        bits_ = static_cast<std::uint32_t>(set_->Word(word_));
        SkipEmptyWords();
      }
      // Word 2 with lowest set bit 3 gives 2 * 32 + 3 = 67. An end iterator has no bits left and
      // must not be dereferenced.
      int operator*() const { return word_ * SetBitLenght + std::countr_zero(bits_); }
      iterator& operator++() {
        // Subtracting 1 flips the lowest set bit and the zeros below it, so the AND drops just
        // that bit: 1100 becomes 1000.
        bits_ &= bits_ - 1;
        SkipEmptyWords();
        return *this;
      }
      iterator operator++(int) {
        iterator old = *this;
        ++*this;
        return old;
      }
      bool operator==(const iterator& o) const { return word_ == o.word_ && bits_ == o.bits_; }

     private:
      void SkipEmptyWords() {
        // Stops at the first nonzero word or at word_ == numberOfSets_ with bits_ 0, which is the
        // state end() builds, so an empty set gives begin() == end().
        while (bits_ == 0 && word_ < set_->numberOfSets_)
          bits_ = static_cast<std::uint32_t>(set_->Word(++word_));
      }
      const BitSet* set_ = nullptr;
      int word_ = 0;
      std::uint32_t bits_ = 0;
    };

    explicit BitRange(const BitSet* set) : set_(set) {}
    iterator begin() const { return iterator(set_, 0); }
    iterator end() const { return iterator(set_, set_->numberOfSets_); }

   private:
    // Not owned: the set must outlive the range and its iterators.
    const BitSet* set_;
  };

  /// A set of no words.
  BitSet() = default;
  /// A zeroed set of numberOfSets words.
  explicit BitSet(int numberOfSets);
  BitSet(const BitSet& other);
  BitSet& operator=(const BitSet& other);
  BitSet(BitSet&&) noexcept = default;
  BitSet& operator=(BitSet&&) noexcept = default;

  // Splits an id without a range check: 70 gives word 2, bit 6.
  static void GetIdx(int i, int& word, int& bit) {
    word = i / SetBitLenght;
    bit = i % SetBitLenght;
  }

  bool IsBitSet(int i) const {
    return (static_cast<std::uint32_t>(Words()[CheckedWord(i, "IsBitSet")]) >> (i % SetBitLenght)) & 1u;
  }
  void SetBit(int i) {
    std::int32_t& word = Words()[CheckedWord(i, "SetBit")];
    word = static_cast<std::int32_t>(static_cast<std::uint32_t>(word) | (1u << (i % SetBitLenght)));
  }
  void ClearBit(int i) {
    std::int32_t& word = Words()[CheckedWord(i, "ClearBit")];
    word = static_cast<std::int32_t>(static_cast<std::uint32_t>(word) & ~(1u << (i % SetBitLenght)));
  }
  void ClearAll();

  /// Word-by-word equality over this set's words.
  bool IsSame(const BitSet& other) const;
  bool IsSubsetOf(const BitSet& other) const;
  bool AnyMatchingBits(const BitSet& other) const;
  BitSet Clone() const { return *this; }

  BitRange Iterate() const { return BitRange(this); }
  int NumberOfSetBits() const;

  /// The bitwise OR of all words.
  static std::int32_t Hash(const BitSet& set);

  int NumberOfSets() const { return numberOfSets_; }
  /// Word w; 0 for words past the end.
  std::int32_t Word(int w) const { return w < numberOfSets_ ? Words()[w] : 0; }

 private:
  static constexpr int InlineWords = 4;

  std::int32_t* Words() { return numberOfSets_ <= InlineWords ? inline_.data() : heap_.get(); }
  const std::int32_t* Words() const { return numberOfSets_ <= InlineWords ? inline_.data() : heap_.get(); }
  int CheckedWord(int i, const char* operation) const {
    // The unsigned cast turns a negative id into a huge value, so one comparison rejects both
    // ends. With 4 words the valid ids are 0 to 127; with no words every id throws.
    if (static_cast<unsigned>(i) >= static_cast<unsigned>(numberOfSets_ * SetBitLenght))
      ThrowOutOfRange(i, operation);
    return i / SetBitLenght;
  }
  [[noreturn, gnu::cold, gnu::noinline]] void ThrowOutOfRange(int i, const char* operation) const;

  std::array<std::int32_t, InlineWords> inline_{};
  std::unique_ptr<std::int32_t[]> heap_;
  int numberOfSets_ = 0;
};

}  // namespace Nuvak::Ecs
