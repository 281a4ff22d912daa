#pragma once
// The entity slot table. Slots are reused, most recently freed first, and each
// reuse advances the slot's generation; the table never shrinks. Records sit
// in blocks, so growing the table neither copies nor moves them.

#include "ecs/detail/block_array.hpp"
#include "ecs/detail/entity_data.hpp"
#include "ecs/dynamic_array.hpp"

namespace Nuvak::Ecs {

class EntityDataList {
 public:
  explicit EntityDataList(int freeCapacity) : freeIndices(freeCapacity) {}

  /// Hands out a live record and its index.
  EntityData& Add(int& idx);
  /// Frees slot idx: its generation g is stored as -g-1 and the record emptied.
  void Free(int idx);

  EntityData& operator[](int i) { return items[i]; }
  const EntityData& operator[](int i) const { return items[i]; }
  int Count() const { return items.Count(); }

  BlockArray<EntityData> items;
  DynamicArray<int> freeIndices;
};

}  // namespace Nuvak::Ecs
