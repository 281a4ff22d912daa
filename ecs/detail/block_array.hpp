#pragma once
// Row storage whose elements never move: rows live in blocks that are never
// reallocated, block 0 and block 1 holding FirstBlockSize rows and each later
// block twice the one before (so capacity doubles as with a growable array).
// A reference to a row stays valid, pointing at allocated memory, while rows
// are appended or removed; every column of an archetype uses the same layout,
// so a walk takes one pointer per column per block.
//
// A row is constructed when it is first appended, not when its block is
// allocated: a large block's memory is first touched by the append that
// writes it, instead of once for construction and again for the append.

#include <bit>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "ecs/ecs_exception.hpp"

namespace Nuvak::Ecs {

template <class T>
class BlockArray {
 public:
  static constexpr int FirstBlockShift = 6;
  static constexpr int FirstBlockSize = 1 << FirstBlockShift;

  /// 0 for block 0, FirstBlockSize << (k - 1) after it (computed without a branch).
  static int BlockStart(int k) {
    return static_cast<int>((static_cast<unsigned>(FirstBlockSize / 2) << k) & ~(FirstBlockSize - 1u));
  }
  static int BlockSize(int k) { return k == 0 ? FirstBlockSize : FirstBlockSize << (k - 1); }
  static int BlockOf(int i) { return std::bit_width(static_cast<unsigned>(i) >> FirstBlockShift); }

  /// Calls f(k, first, n) for each block k holding rows [first, first + n) of rows [0, count).
  template <class F>
  static void ForEachBlock(int count, F&& f) {
    for (int k = 0, first = 0; first < count; ++k) {
      const int size = BlockSize(k);
      const int n = count - first < size ? count - first : size;
      f(k, first, n);
      first += size;
    }
  }

  BlockArray() = default;
  BlockArray(const BlockArray&) = delete;
  BlockArray& operator=(const BlockArray&) = delete;
  ~BlockArray() {
    ForEachBlock(constructed_, [this](int k, int, int n) { std::destroy_n(Block(k), n); });
  }

  int Count() const { return count_; }
  int Capacity() const { return blocks_.empty() ? 0 : BlockStart(static_cast<int>(blocks_.size())); }

  /// Appends a row; it holds what was last stored in that slot (the default value when never used).
  T& Add() {
    if (count_ == Capacity()) {
      const int k = static_cast<int>(blocks_.size());
      blocks_.reserve(blocks_.size() + 1);
      blocks_.emplace_back(
          static_cast<T*>(::operator new(static_cast<std::size_t>(BlockSize(k)) * sizeof(T))));
    }
    T& slot = Slot(count_);
    if (count_ == constructed_) {
      ::new (static_cast<void*>(&slot)) T();
      ++constructed_;
    }
    ++count_;
    return slot;
  }

  void RemoveLast() {
    if (count_ < 1) throw EcsException("BlockArray.RemoveLast: no row to remove");
    --count_;
  }

  T& operator[](int i) { return Slot(Checked(i)); }
  const T& operator[](int i) const { return const_cast<BlockArray&>(*this).Slot(Checked(i)); }
  /// Row i without the range check, for callers that hold a row below the count.
  T& At(int i) { return Slot(i); }
  const T& At(int i) const { return const_cast<BlockArray&>(*this).Slot(i); }

  T* Block(int k) { return blocks_[static_cast<std::size_t>(k)].get(); }

 private:
  int Checked(int i) const {
    if (static_cast<unsigned>(i) >= static_cast<unsigned>(count_)) ThrowOutOfRange(i, count_);
    return i;
  }
  [[noreturn, gnu::cold, gnu::noinline]] static void ThrowOutOfRange(int i, int count) {
    throw EcsException("BlockArray[]: row " + std::to_string(i) + " is outside the " + std::to_string(count) +
                       " rows");
  }
  T& Slot(int i) {
    const int k = BlockOf(i);
    return blocks_[static_cast<std::size_t>(k)].get()[static_cast<std::size_t>(i - BlockStart(k))];
  }

  /// Frees a block's memory; its rows are destroyed by ~BlockArray.
  struct FreeBlock {
    void operator()(T* block) const { ::operator delete(static_cast<void*>(block)); }
  };

  std::vector<std::unique_ptr<T, FreeBlock>> blocks_;
  int count_ = 0;
  /// Rows [0, constructed_) hold objects; the rest of the blocks is raw memory.
  int constructed_ = 0;
};

}  // namespace Nuvak::Ecs
