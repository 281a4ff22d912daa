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
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "ecs/ecs_exception.hpp"

namespace Nuvak::Ecs {

/// The layout that every BlockArray shares, whatever its row type: rows of
/// rowSize bytes, addressed through one base address per block.
class RowBlocks {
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

  RowBlocks(const RowBlocks&) = delete;
  RowBlocks& operator=(const RowBlocks&) = delete;

  int Count() const { return count_; }
  int Capacity() const { return capacity_; }

  void RemoveLast() {
    if (count_ < 1) [[unlikely]]
      ThrowEmpty();
    --count_;
  }

  /// A row index with its block, for moves that touch the same rows of many
  /// row arrays (every column of an archetype has the same layout).
  struct Place {
    int row;
    int block;
    explicit Place(int i) : row(i), block(BlockOf(i)) {}
  };

  /// Byte-wise row moves, for rows of a trivially copyable type (an object of
  /// such a type may be copied into raw storage as bytes).
  /// Appends a copy of `source` (rowSize bytes); `end` is the place of row Count().
  void AppendBytes(const std::byte* source, Place end) {
    if (count_ == capacity_) [[unlikely]]
      AddBlock();
    CopyRow(Bytes(end), source);
    ++count_;
    if (constructed_ < count_) constructed_ = count_;
  }
  /// Appends a copy of row `from` of `source`, whose rows have the same size, then removes that
  /// row there (its last row takes its place); `end` is the place of row Count(), `last` that of
  /// the source's last row.
  void MoveBytesFrom(RowBlocks& source, Place from, Place last, Place end) {
    AppendBytes(source.Bytes(from), end);
    if (from.row != last.row) source.CopyRow(source.Bytes(from), source.Bytes(last));
    --source.count_;
  }
  /// Row p sits at bases_[block] + row * rowSize: the address arithmetic is done in integers, as
  /// the base of a later block lies before that block.
  std::byte* Bytes(Place p) const {
    return reinterpret_cast<std::byte*>(bases_[p.block] + static_cast<std::uintptr_t>(p.row) *
                                                              static_cast<std::uintptr_t>(rowSize_));
  }

 protected:
  explicit RowBlocks(int rowSize) : rowSize_(rowSize) {}
  ~RowBlocks() {
    for (int k = 0; k < numberOfBlocks_; ++k) ::operator delete(blocks_[k]);
  }

  int Checked(int i) const {
    if (static_cast<unsigned>(i) >= static_cast<unsigned>(count_)) [[unlikely]]
      ThrowOutOfRange(i, count_);
    return i;
  }
  /// One row of rowSize bytes; the usual sizes copy inline.
  void CopyRow(std::byte* to, const std::byte* from) const {
    switch (rowSize_) {
      case 4:
        std::memcpy(to, from, 4);
        break;
      case 8:
        std::memcpy(to, from, 8);
        break;
      case 12:
        std::memcpy(to, from, 12);
        break;
      case 16:
        std::memcpy(to, from, 16);
        break;
      default:
        std::memcpy(to, from, static_cast<std::size_t>(rowSize_));
    }
  }
  [[gnu::noinline]] void AddBlock();
  [[noreturn, gnu::cold, gnu::noinline]] static void ThrowOutOfRange(int i, int count);
  [[noreturn, gnu::cold, gnu::noinline]] static void ThrowEmpty();

  /// Block k holds BlockSize(k) rows; the tables sit inline, so a row is two loads away.
  void* blocks_[MaxBlocks] = {};
  std::uintptr_t bases_[MaxBlocks] = {};
  int numberOfBlocks_ = 0;
  int capacity_ = 0;
  int count_ = 0;
  /// Rows [0, constructed_) hold objects; the rest of the blocks is raw memory.
  int constructed_ = 0;
  int rowSize_;
};

template <class T>
class BlockArray : public RowBlocks {
 public:
  BlockArray() : RowBlocks(static_cast<int>(sizeof(T))) {}
  ~BlockArray() {
    ForEachBlock(constructed_, [this](int k, int, int n) { std::destroy_n(Block(k), n); });
  }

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

  T& operator[](int i) { return Slot(Checked(i)); }
  const T& operator[](int i) const { return const_cast<BlockArray&>(*this).Slot(Checked(i)); }
  /// Row i without the range check, for callers that hold a row below the count.
  T& At(int i) { return Slot(i); }
  const T& At(int i) const { return const_cast<BlockArray&>(*this).Slot(i); }

  T* Block(int k) { return static_cast<T*>(blocks_[k]); }

 private:
  T& Slot(int i) {
    return *std::launder(
        reinterpret_cast<T*>(bases_[BlockOf(i)] + static_cast<std::uintptr_t>(i) * sizeof(T)));
  }
};

}  // namespace Nuvak::Ecs
