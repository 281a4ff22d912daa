#pragma once
// The entity slot table. Slots are reused, most recently freed first, and each
// reuse advances the slot's generation; the table never shrinks. Records sit
// in blocks, so growing the table neither copies nor moves them.

#include <cstdint>
#include <limits>

#include "ecs/detail/block_array.hpp"
#include "ecs/detail/entity_data.hpp"
#include "ecs/dynamic_array.hpp"

namespace Nuvak::Ecs {

class EntityDataList {
 public:
  explicit EntityDataList(int freeCapacity) : freeIndices(freeCapacity) {}

  /// Hands out a live record and its index.
  EntityData& Add(int& idx) {
    if (freeIndices.numberOfItems > 0) {
      idx = freeIndices.Pop();
      EntityData& data = items.At(idx);
      data.generationId = -data.generationId;
      return data;
    }
    idx = items.Count();
    EntityData& data = items.Add();
    data.generationId = 0;
    data.archetype = nullptr;
    data.archetypeIdx = -1;
    return data;
  }

  /// Frees slot idx: its generation g is stored as -g-1 and the record emptied
  /// (the world drops the slot's parked components).
  void Free(int idx) {
    EntityData& data = items[idx];
    // A slot whose generation cannot grow further is retired instead of reused,
    // so no later handle can repeat an earlier one.
    if (data.generationId != std::numeric_limits<std::int32_t>::max()) freeIndices.Push() = idx;
    data.generationId = ~data.generationId;
    data.archetype = nullptr;
    data.archetypeIdx = -1;
  }

  EntityData& operator[](int i) { return items[i]; }
  const EntityData& operator[](int i) const { return items[i]; }
  /// Record i without the range check, for indices already checked against Count().
  EntityData& At(int i) { return items.At(i); }
  const EntityData& At(int i) const { return items.At(i); }
  int Count() const { return items.Count(); }

  BlockArray<EntityData> items;
  DynamicArray<int> freeIndices;
};

}  // namespace Nuvak::Ecs
