/*
 * Checks the store that hands out one archetype for each pair of component set and tag set, and
 * the masks that select archetypes. A lookup hashes both sets to a bucket, compares the entries
 * there, and creates an archetype only if none matches. Masks are then tested against such sets
 * for matching, equality and hashing.
 */
#include "ecs/detail/archetype_map.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "ecs/detail/bit_set_factory.hpp"
#include "ecs/detail/component_mask.hpp"
#include "tests/ecs/test_types.hpp"

namespace EcsTest {
namespace {

class ArchetypeStore : public ProcessStateTest {
 protected:
  // The test types are registered before any set or archetype is built, as the column order and
  // the names depend on their ids.
  void SetUp() override {
    ProcessStateTest::SetUp();
    EnsureTestTypes();
    map = std::make_unique<ArchetypeMap>();
  }
  static BitSet Components(std::initializer_list<int> ids) {
    BitSet set = BitSetFactory::CreateComponentBitSet();
    for (int id : ids) set.SetBit(id);
    return set;
  }
  static BitSet Tags(std::initializer_list<int> ids) {
    BitSet set = BitSetFactory::CreateTagBitSet();
    for (int id : ids) set.SetBit(id);
    return set;
  }
  std::unique_ptr<ArchetypeMap> map;
};

TEST_F(ArchetypeStore, FindsOrCreatesByPairOfSetsThroughTheBucketChains) {
  bool created = false;
  Archetype* empty = map->GetArchetype(Components({}), Tags({}), created);
  EXPECT_TRUE(created);
  // Two empty sets are a valid key of their own and fall in bucket 0.
  EXPECT_EQ(ArchetypeMap::BucketOf(Components({}), Tags({})), 0);
  // Components {0} and tags {0} hash alike (1): one bucket, two archetypes.
  Archetype* a = map->GetArchetype(Components({0}), Tags({}), created);
  Archetype* b = map->GetArchetype(Components({}), Tags({0}), created);
  EXPECT_TRUE(created);
  EXPECT_NE(a, b);
  // Sharing a bucket must not merge the two, so the lookup has to compare both sets and not the
  // hash alone.
  EXPECT_EQ(map->buckets[1].size(), 2u);
  EXPECT_EQ(map->GetArchetype(Components({}), Tags({0}), created), b);
  // The flag is written on a hit as well; it was still true from the call before.
  EXPECT_FALSE(created);
  EXPECT_EQ(map->GetArchetype(Components({}), Tags({}), created), empty);
  EXPECT_EQ(map->archetypes.size(), 3u);
  // Archetypes are kept in order of creation, and a was the second.
  EXPECT_EQ(map->archetypes[1].get(), a);
}

TEST_F(ArchetypeStore, ColumnsAscendByIdAndNameTheArchetype) {
  bool created = false;
  const int position = ComponentIdManager::GetComponentId<PositionComp>();
  const int health = ComponentIdManager::GetComponentId<HealthComp>();
  Archetype* archetype = map->GetArchetype(
      Components({health, position}),
      Tags({TagIdManager::GetTagId<SelectedTag>(), TagIdManager::GetTagId<MarkerTag>()}), created);
  // The ids were given with health first; the columns follow the ids instead. Tags are named in id
  // order too, whatever the order of the call.
  EXPECT_EQ(archetype->componentIds, (std::vector<int>{position, health}));
  EXPECT_NE(archetype->GetComponentPool<HealthComp>(), nullptr);
  EXPECT_EQ(archetype->GetComponentPool<VelocityComp>(), nullptr);
  EXPECT_EQ(archetype->ToString(), "Comp(PositionComp,HealthComp,) - Tag(MarkerTag,SelectedTag,)");
}

TEST_F(ArchetypeStore, MasksMatchAndCompareByTheirFourSets) {
  bool created = false;
  Archetype* any = map->GetArchetype(Components({}), Tags({}), created);
  ComponentMask all;
  // A mask without conditions accepts everything, the empty archetype included.
  EXPECT_TRUE(all.IsCompatible(any->componentBitSet, any->tagBitSet));
  ComponentMask contradictory;
  contradictory.IncludeComponent(1);
  contradictory.ExcludeComponent(1);
  // No set can satisfy this mask: with component 1 the exclusion fails, and without it the
  // inclusion does.
  for (auto& ids : {std::vector<int>{1}, std::vector<int>{0, 1}, std::vector<int>{}}) {
    BitSet set = BitSetFactory::CreateComponentBitSet();
    for (int id : ids) set.SetBit(id);
    EXPECT_FALSE(contradictory.IsCompatible(set, Tags({})));
  }
  ComponentMask x;
  x.IncludeComponent(2);
  x.ExcludeTag(1);
  x.IncludeTag(0);
  ComponentMask y;
  y.IncludeTag(0);
  y.ExcludeTag(1);
  y.IncludeComponent(2);
  // The order in which conditions were added does not count, and equal masks must hash alike.
  EXPECT_TRUE(x.Equals(y));
  EXPECT_EQ(x.GetHashCode(), y.GetHashCode());
  y.ExcludeComponent(3);
  EXPECT_FALSE(x == y);
  // Component 3 is not named in x, so having it does no harm. The next two fail on the excluded
  // tag 1 and on the missing tag 0.
  EXPECT_TRUE(x.IsCompatible(Components({2, 3}), Tags({0})));
  EXPECT_FALSE(x.IsCompatible(Components({2}), Tags({0, 1})));
  EXPECT_FALSE(x.IsCompatible(Components({2}), Tags({})));
}

}  // namespace
}  // namespace EcsTest
