#pragma once
// Row storage whose elements never move: rows live in blocks that are never
// reallocated, block 0 and block 1 holding FirstBlockSize rows and each later
// block twice the one before (so capacity doubles as with a growable array).
// A reference to a row stays valid, pointing at allocated memory, while rows
// are appended or removed; every column of an archetype uses the same layout,
// so a walk takes one pointer per column per block.

#include <bit>
#include <memory>
#include <string>
#include <vector>

#include "ecs/ecs_exception.hpp"

namespace Nuvak::Ecs {

template <class T>
class BlockArray {
 public:
  static constexpr int FirstBlockShift = 6;
  static constexpr int FirstBlockSize = 1 << FirstBlockShift;

  static int BlockStart(int k) { return k == 0 ? 0 : FirstBlockSize << (k - 1); }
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

  int Count() const { return count_; }
  int Capacity() const { return blocks_.empty() ? 0 : BlockStart(static_cast<int>(blocks_.size())); }

  /// Appends a row; it holds what was last stored in that slot (the default value when never used).
  T& Add() {
    if (count_ == Capacity()) {
      const int k = static_cast<int>(blocks_.size());
      blocks_.push_back(std::make_unique<T[]>(static_cast<std::size_t>(BlockSize(k))));
    }
    return Slot(count_++);
  }

  void RemoveLast() {
    if (count_ < 1) throw EcsException("BlockArray.RemoveLast: no row to remove");
    --count_;
  }

  T& operator[](int i) { return Slot(Checked(i)); }
  const T& operator[](int i) const { return const_cast<BlockArray&>(*this).Slot(Checked(i)); }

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
    return blocks_[static_cast<std::size_t>(k)][static_cast<std::size_t>(i - BlockStart(k))];
  }

  std::vector<std::unique_ptr<T[]>> blocks_;
  int count_ = 0;
};

}  // namespace Nuvak::Ecs
