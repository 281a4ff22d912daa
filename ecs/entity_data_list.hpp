#pragma once
// The entity slot table. Slots are reused, most recently freed first, and each
// reuse advances the slot's generation; the table never shrinks.

#include "ecs/dynamic_array.hpp"
#include "ecs/entity_data.hpp"

namespace Nuvak::Ecs {

class EntityDataList {
public:
  EntityDataList(int capacity, int freeCapacity) : items(capacity), freeIndices(freeCapacity) {}

  /// Hands out a live record and its index.
  EntityData& Add(int& idx);
  /// Frees slot idx: its generation g is stored as -g-1 and the record emptied.
  void Free(int idx);

  EntityData& operator[](int i) { return items[i]; }
  const EntityData& operator[](int i) const { return items[i]; }
  int Count() const { return items.numberOfItems; }

  DynamicArray<EntityData> items;
  DynamicArray<int> freeIndices;
};

}  // namespace Nuvak::Ecs
