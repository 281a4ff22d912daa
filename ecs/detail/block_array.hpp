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
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>

#include "ecs/ecs_exception.hpp"

namespace Nuvak::Ecs {

template <class T>
class BlockArray {
 public:
  static constexpr int FirstBlockShift = 6;
  static constexpr int FirstBlockSize = 1 << FirstBlockShift;
  /// Enough blocks for every row index an int can hold.
  static constexpr int MaxBlocks = 32 - FirstBlockShift;

  /// 0 for block 0, FirstBlockSize << (k - 1) after it (computed without a branch).
  static int BlockStart(int k) {
    return static_cast<int>((static_cast<unsigned>(FirstBlockSize / 2) << k) & ~(FirstBlockSize - 1u));
  }
  static int BlockSize(int k) { return k == 0 ? FirstBlockSize : FirstBlockSize << (k - 1); }
  /// bit_width(i >> FirstBlockShift), from an operand that is never 0 (so no test for it).
  static int BlockOf(int i) {
    return std::bit_width(static_cast<unsigned>(i) | (FirstBlockSize - 1u)) - FirstBlockShift;
  }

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
    for (int k = 0; k < numberOfBlocks_; ++k) ::operator delete(static_cast<void*>(blocks_[k]));
  }

  int Count() const { return count_; }
  int Capacity() const { return numberOfBlocks_ == 0 ? 0 : BlockStart(numberOfBlocks_); }

  /// Appends a row; it holds what was last stored in that slot (the default value when never used).
  T& Add() {
    if (count_ == Capacity()) [[unlikely]]
      AddBlock();
    T& slot = Slot(count_);
    if (count_ == constructed_) {
      ::new (static_cast<void*>(&slot)) T();
      ++constructed_;
    }
    ++count_;
    return slot;
  }

  void RemoveLast() {
    if (count_ < 1) [[unlikely]]
      ThrowEmpty();
    --count_;
  }

  T& operator[](int i) { return Slot(Checked(i)); }
  const T& operator[](int i) const { return const_cast<BlockArray&>(*this).Slot(Checked(i)); }
  /// Row i without the range check, for callers that hold a row below the count.
  T& At(int i) { return Slot(i); }
  const T& At(int i) const { return const_cast<BlockArray&>(*this).Slot(i); }

  T* Block(int k) { return static_cast<T*>(blocks_[k]); }

 private:
  int Checked(int i) const {
    if (static_cast<unsigned>(i) >= static_cast<unsigned>(count_)) [[unlikely]]
      ThrowOutOfRange(i, count_);
    return i;
  }
  [[noreturn, gnu::cold, gnu::noinline]] static void ThrowOutOfRange(int i, int count) {
    throw EcsException("BlockArray[]: row " + std::to_string(i) + " is outside the " + std::to_string(count) +
                       " rows");
  }
  [[noreturn, gnu::cold, gnu::noinline]] static void ThrowEmpty() {
    throw EcsException("BlockArray.RemoveLast: no row to remove");
  }
  [[gnu::noinline]] void AddBlock() {
    if (numberOfBlocks_ == MaxBlocks) throw EcsException("BlockArray.Add: the rows fill every block");
    const int k = numberOfBlocks_;
    T* block = static_cast<T*>(::operator new(static_cast<std::size_t>(BlockSize(k)) * sizeof(T)));
    blocks_[k] = block;
    bases_[k] =
        reinterpret_cast<std::uintptr_t>(block) - static_cast<std::uintptr_t>(BlockStart(k)) * sizeof(T);
    ++numberOfBlocks_;
  }
  /// Row i sits at bases_[k] + i * sizeof(T): the address arithmetic is done in integers, as the
  /// base of a later block lies before that block.
  T& Slot(int i) {
    return *reinterpret_cast<T*>(bases_[BlockOf(i)] + static_cast<std::uintptr_t>(i) * sizeof(T));
  }

  /// Block k holds BlockSize(k) rows; the tables sit inline, so a row is two loads away.
  T* blocks_[MaxBlocks] = {};
  std::uintptr_t bases_[MaxBlocks] = {};
  int numberOfBlocks_ = 0;
  int count_ = 0;
  /// Rows [0, constructed_) hold objects; the rest of the blocks is raw memory.
  int constructed_ = 0;
};

}  // namespace Nuvak::Ecs
