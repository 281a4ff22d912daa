#include "ecs/entity_data_list.hpp"

#include <limits>

#include "ecs/bit_set_factory.hpp"

namespace Nuvak::Ecs {

EntityData& EntityDataList::Add(int& idx) {
  if (freeIndices.numberOfItems > 0) {
    idx = freeIndices.Pop();
    EntityData& data = items[idx];
    data.generationId = -data.generationId;
    return data;
  }
  idx = items.numberOfItems;
  EntityData& data = items.Add();
  data.generationId = 0;
  data.archetype = nullptr;
  data.archetypeIdx = -1;
  data.componentBitSet = BitSetFactory::CreateComponentBitSet();
  data.tagBitSet = BitSetFactory::CreateTagBitSet();
  data.disabledComponents.clear();
  return data;
}

void EntityDataList::Free(int idx) {
  EntityData& data = items[idx];
  // A slot whose generation cannot grow further is retired instead of reused,
  // so no later handle can repeat an earlier one.
  if (data.generationId != std::numeric_limits<std::int32_t>::max()) freeIndices.Push() = idx;
  data.generationId = ~data.generationId;
  data.archetype = nullptr;
  data.archetypeIdx = -1;
  data.componentBitSet.ClearAll();
  data.tagBitSet.ClearAll();
  data.disabledComponents.clear();
}

}  // namespace Nuvak::Ecs
