/*
 * Builds the columns and lookup tables of one archetype, sized by the ids registered at that
 * moment. The unchecked lookups ColumnOf and Edge therefore need ids that existed when it was
 * built.
 */
#include "ecs/detail/archetype.hpp"

#include "ecs/tag_id_manager.hpp"

namespace Nuvak::Ecs {

Archetype::Archetype(const BitSet& componentBitSet, const BitSet& tagBitSet, PendingResets* pendingResets)
    : componentBitSet(componentBitSet), tagBitSet(tagBitSet) {
  const int components = ComponentIdManager::NumberOfComponents();
  const int tags = TagIdManager::NumberOfTags();
  poolById_.assign(static_cast<std::size_t>(components), nullptr);
  for (int id : componentBitSet.Iterate()) {
    componentPools.push_back(ComponentIdManager::GetComponentPoolType(id)(pendingResets));
    componentIds.push_back(id);
    // The raw pointer stays valid when componentPools grows, since only the owning pointers move.
    poolById_[static_cast<std::size_t>(id)] = componentPools.back().get();
  }
  // With 3 components and 2 tags the sections start at 0, 3, 6 and 8 of 10 slots, so adding tag 1
  // uses slot 7.
  edgeStart_ = {0, components, 2 * components, 2 * components + tags};
  edges_.assign(static_cast<std::size_t>(2 * components + 2 * tags), nullptr);
}

std::string Archetype::ToString() const {
  return "Comp(" + ComponentIdManager::GetComponentNames(componentIds) + ") - Tag(" +
         TagIdManager::GetTagNames(tagBitSet.Iterate()) + ")";
}

}  // namespace Nuvak::Ecs
