/*
 * Finds or creates the single archetype for a pair of sets. A lookup hashes the pair to a chain
 * and compares the entries in full; a miss creates the archetype, links it into the chain and
 * passes on the hooks recorded so far.
 */
#include "ecs/detail/archetype_map.hpp"

#include <limits>

namespace Nuvak::Ecs {

ArchetypeMap::ArchetypeMap()
    : customResetMap(std::any(), ComponentIdManager::NumberOfComponents()),
      customAssignMap(std::any(), ComponentIdManager::NumberOfComponents()) {}

int ArchetypeMap::BucketOf(const BitSet& componentSet, const BitSet& tagSet) {
  std::int32_t h = BitSet::Hash(componentSet) | BitSet::Hash(tagSet);
  // The smallest 32-bit value has no positive counterpart, so it is left alone; its remainder by
  // 128 is 0 anyway. A hash of -130 becomes 130 and lands in bucket 2.
  if (h < 0 && h != std::numeric_limits<std::int32_t>::min()) h = -h;
  return h % NumberOfBuckets;
}

Archetype* ArchetypeMap::GetArchetype(const BitSet& componentSet, const BitSet& tagSet,
                                      bool& newArchetypeGenerated) {
  auto& chain = buckets[static_cast<std::size_t>(BucketOf(componentSet, tagSet))];
  for (Archetype* archetype : chain) {
    // Different pairs can share a chain, so both sets must match.
    if (archetype->componentBitSet.IsSame(componentSet) && archetype->tagBitSet.IsSame(tagSet)) {
      newArchetypeGenerated = false;
      return archetype;
    }
  }
  // Held by pointer, so addresses in the chains survive growth of the list.
  archetypes.push_back(std::make_unique<Archetype>(componentSet, tagSet, &pendingResets));
  Archetype* created = archetypes.back().get();
  chain.push_back(created);
  newArchetypeGenerated = true;
  // componentIds and componentPools run in parallel, so index i names the same column in both.
  for (std::size_t i = 0; i < created->componentIds.size(); ++i) {
    const int id = created->componentIds[i];
    if (const std::any& reset = customResetMap.Get(id); reset.has_value())
      created->componentPools[i]->SetCustomReset(reset);
    if (const std::any& assign = customAssignMap.Get(id); assign.has_value())
      created->componentPools[i]->SetCustomAssign(assign);
  }
  return created;
}

}  // namespace Nuvak::Ecs
