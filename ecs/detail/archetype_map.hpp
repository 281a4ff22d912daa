#pragma once
// All archetypes of one world, found by their pair of sets through 128 hash
// chains, and the reset and assign hooks handed to new archetypes' columns.

#include <any>
#include <array>
#include <memory>
#include <vector>

#include "ecs/detail/archetype.hpp"
#include "ecs/detail/pending_resets.hpp"
#include "ecs/detail/unique_id_dic.hpp"

namespace Nuvak::Ecs {

class ArchetypeMap {
 public:
  static constexpr int NumberOfBuckets = 128;

  ArchetypeMap();
  ArchetypeMap(const ArchetypeMap&) = delete;
  ArchetypeMap& operator=(const ArchetypeMap&) = delete;

  /// The archetype of the pair of sets, created (and reported so) when it does not exist yet.
  Archetype* GetArchetype(const BitSet& componentSet, const BitSet& tagSet, bool& newArchetypeGenerated);

  /// The bucket of a pair of sets: |OR of all words| mod 128.
  static int BucketOf(const BitSet& componentSet, const BitSet& tagSet);

  std::vector<std::unique_ptr<Archetype>> archetypes;
  /// Each chain in insertion order.
  std::array<std::vector<Archetype*>, NumberOfBuckets> buckets;
  /// Type-erased hooks (ComponentPool<T>::CustomReset / CustomAssign) by component id.
  UniqueIdDic<std::any> customResetMap;
  UniqueIdDic<std::any> customAssignMap;
  /// Removed values whose reset hooks run once the removing change is complete.
  PendingResets pendingResets;
};

}  // namespace Nuvak::Ecs
