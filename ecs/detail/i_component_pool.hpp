#pragma once
// The type-erased interface of one component column of an archetype.

#include <any>
#include <cstddef>

#include "ecs/detail/block_array.hpp"

namespace Nuvak::Ecs {

class IComponentPool {
 public:
  virtual ~IComponentPool() = default;

  /// Removes row idx (last row moved into it) without the reset hook: the value was just copied elsewhere.
  virtual void SwapAndRemoveComponentMoved(int idx) = 0;
  /// Removes row idx (last row moved into it); the reset hook sees the removed value.
  virtual void SwapAndRemove(int idx) = 0;
  /// Appends one row holding the default value.
  virtual void AddComponent() = 0;
  /// A type-erased copy of row idx.
  virtual std::any Get(int idx) const = 0;
  /// Overwrites row idx with a plain copy of the value (which must hold this column's type).
  virtual void Set(int idx, const std::any& value) = 0;
  /// Stores a new value into row idx through the assign hook when one is set, else a plain copy.
  virtual void SetNewComponent(int idx, const std::any& value) = 0;
  /// Hooks must hold this column's hook type; an empty value clears the hook.
  virtual void SetCustomReset(const std::any& hook) = 0;
  virtual void SetCustomAssign(const std::any& hook) = 0;
  virtual void RemoveAll() = 0;

  /// An archetype move of a shared component: appends a plain copy of row srcIdx to a column of the
  /// same type, then removes row srcIdx here without the reset hook.
  virtual void MoveRowTo(int srcIdx, IComponentPool& destination) = 0;
  /// Runs the reset hook on the values removed since the last call (see ComponentPool).
  virtual void RunPendingResets() = 0;
  virtual int NumberOfComponents() const = 0;

  /// The column's rows, as bytes.
  RowBlocks* rows = nullptr;
  /// True for a trivially copyable component type: an archetype move may copy its rows as bytes.
  bool copiesAsBytes = false;
  /// The bytes of the default value, for a trivially copyable type whose default is a constant
  /// (the same value every time): new rows may then be appended as bytes. None for other types.
  const std::byte* defaultRow = nullptr;
};

}  // namespace Nuvak::Ecs
