#include "ecs/detail/entity_data_list.hpp"

#include <limits>

namespace Nuvak::Ecs {

EntityData& EntityDataList::Add(int& idx) {
  if (freeIndices.numberOfItems > 0) {
    idx = freeIndices.Pop();
    EntityData& data = items[idx];
    data.generationId = -data.generationId;
    return data;
  }
  idx = items.Count();
  EntityData& data = items.Add();
  data.generationId = 0;
  data.archetype = nullptr;
  data.archetypeIdx = -1;
  data.disabledComponents.reset();
  data.pendingChange = -1;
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
  data.disabledComponents.reset();
}

}  // namespace Nuvak::Ecs
