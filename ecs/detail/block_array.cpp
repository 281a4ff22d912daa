/*
 * Grows the row storage by one block and holds the throwing paths of the row checks.
 */
#include "ecs/detail/block_array.hpp"

namespace Nuvak::Ecs {

void RowBlocks::AddBlock() {
  if (numberOfBlocks_ == MaxBlocks) throw EcsException("BlockArray.Add: the rows fill every block");
  const int k = numberOfBlocks_;
  void* block = ::operator new(static_cast<std::size_t>(BlockSize(k)) * static_cast<std::size_t>(rowSize_));
  blocks_[k] = block;
  // The base is shifted back by the rows before the block, so a global row index addresses it
  // directly: block 1 starts at row 64, so with 8-byte rows its base lies 512 bytes before the
  // block.
  bases_[k] = reinterpret_cast<std::uintptr_t>(block) -
              static_cast<std::uintptr_t>(BlockStart(k)) * static_cast<std::uintptr_t>(rowSize_);
  ++numberOfBlocks_;
  capacity_ = BlockStart(numberOfBlocks_);
}

void RowBlocks::ThrowOutOfRange(int i, int count) {
  throw EcsException("BlockArray[]: row " + std::to_string(i) + " is outside the " + std::to_string(count) +
                     " rows");
}

void RowBlocks::ThrowEmpty() { throw EcsException("BlockArray.RemoveLast: no row to remove"); }

}  // namespace Nuvak::Ecs
