#include "ecs/detail/archetype.hpp"

#include "ecs/tag_id_manager.hpp"

namespace Nuvak::Ecs {

Archetype::Archetype(const BitSet& componentBitSet, const BitSet& tagBitSet, PendingResets* pendingResets)
    : componentBitSet(componentBitSet), tagBitSet(tagBitSet) {
  for (int id : componentBitSet.Iterate()) {
    componentPools.push_back(ComponentIdManager::GetComponentPoolType(id)(pendingResets));
    componentIds.push_back(id);
  }
}

std::string Archetype::ToString() const {
  return "Comp(" + ComponentIdManager::GetComponentNames(componentIds) + ") - Tag(" +
         TagIdManager::GetTagNames(tagBitSet.Iterate()) + ")";
}

}  // namespace Nuvak::Ecs
