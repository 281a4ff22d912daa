/*
 * Checks walks over a filter's entities: which entities match, what order they come in, and when
 * changes made inside a callback take effect. A filter is given its mask of components and tags,
 * then bound to a world, where filters with equal masks share a query. ForEach holds a lock for
 * its duration, and adds, removals and destroys of walked entities are queued until the last lock
 * is released, so rows stay in place under the walk. Writes through component references act at
 * once.
 */
#include "ecs/filter.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/ecs/test_types.hpp"

namespace EcsTest {
namespace {

using FilterWalks = WorldTest;

TEST_F(FilterWalks, AnEmptyWalkStillLocksAndItsUnlockAppliesAnOuterCallersChanges) {
  Filter<VelocityComp> none;
  Filter<HealthComp> healthy;
  Bind(none, healthy);
  Entity e = world->NewEntity();
  e.AddComponent(HealthComp{});
  auto lock = healthy.Lock();
  e.AddTag<MarkerTag>();
  lock.Unlock();
  EXPECT_TRUE(e.HasTag<MarkerTag>());

  // This outer lock outlives the walks below; the removal asked for inside the first one must wait
  // for the matching unlock, not for the end of that walk.
  world->LockComponentOperation();
  healthy.ForEach([&](Entity v) { v.RemoveTag<MarkerTag>(); });
  EXPECT_TRUE(e.HasTag<MarkerTag>());
  int calls = 0;
  none.ForEach([&] { ++calls; });  // raises and lowers the counter, applies nothing: the outer lock holds
  EXPECT_TRUE(e.HasTag<MarkerTag>());
  world->UnlockComponentOperation();
  EXPECT_FALSE(e.HasTag<MarkerTag>());
  EXPECT_EQ(calls, 0);
}

TEST_F(FilterWalks, WritesThroughReferencesAreSeenByOtherFilters) {
  Filter<PositionComp> positions;
  Filter<PositionComp, VelocityComp> moving;
  Bind(positions, moving);
  for (int i = 0; i < 3; ++i) {
    Entity e = world->NewEntity();
    e.AddComponent(PositionComp{});
    e.AddComponent(VelocityComp{{}, 1.0f, 2.0f});
  }
  moving.ForEach([](PositionComp& p, VelocityComp& v) {
    p.x += v.x;
    p.y += v.y;
  });
  float sum = 0.0f;
  positions.ForEach([&](PositionComp& p) { sum += p.x + p.y; });
  EXPECT_FLOAT_EQ(sum, 9.0f);
}

TEST_F(FilterWalks, AnEntityThatStartsToMatchDuringTheWalkIsVisitedNextTime) {
  Filter<PositionComp> positions;
  Filter<HealthComp> healthy;
  Bind(positions, healthy);
  Entity a = world->NewEntity();
  a.AddComponent(HealthComp{});
  int visits = 0;
  // The add takes effect when this walk is over, so a matches the position filter before its walk
  // starts.
  healthy.ForEach([&](Entity e) { e.AddComponent(PositionComp{}); });
  positions.ForEach([&](Entity e) {
    ++visits;
    // b matches the walked filter once it has a position, yet joins no walk already under way; the
    // count below stays at 1.
    Entity b = world->NewEntity();
    b.AddComponent(PositionComp{});
    (void)e;
  });
  EXPECT_EQ(visits, 1);
  visits = 0;
  positions.ForEach([&] { ++visits; });
  EXPECT_EQ(visits, 2);
}

TEST_F(FilterWalks, DestroyingTheVisitedEntityVisitsEveryOtherExactlyOnce) {
  Filter<HealthComp> healthy;
  Bind(healthy);
  std::vector<Entity> all;
  for (int i = 0; i < 10; ++i) {
    Entity e = world->NewEntity();
    e.AddComponent(HealthComp{{}, i});
    all.push_back(e);
  }
  std::vector<int> seen;
  healthy.ForEach([&](Entity e, HealthComp& h) {
    seen.push_back(h.value);
    // Removing at once would swap the last row into the hole and the walk would miss it; the
    // queued destroy keeps 0 to 9 in order.
    if (h.value % 2 == 0) e.Destroy();
  });
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(healthy.NumberOfEntities(), 5);
  // Entities of a fresh world are numbered from 0, so idx equals the health value and the odd ones
  // survive.
  for (Entity e : all) EXPECT_EQ(e.IsAlive(), e.id.idx % 2 == 1);
}

TEST_F(FilterWalks, TagsAndExclusionsNarrowTheWalk) {
  Filter<> clicked = Filter<>().Tag<MarkerTag>();
  Filter<PositionComp> free = Filter<PositionComp>().Exclude<HealthComp>().ExcludeTag<SelectedTag>();
  Bind(clicked, free);
  Entity a = world->NewEntity();
  a.AddTag<MarkerTag>();
  Entity b = world->NewEntity();
  b.AddComponent(PositionComp{});
  b.AddTag<MarkerTag>();
  Entity c = world->NewEntity();
  c.AddComponent(PositionComp{});
  c.AddComponent(HealthComp{});
  Entity d = world->NewEntity();
  d.AddComponent(PositionComp{});
  d.AddTag<SelectedTag>();
  std::vector<Entity> seen;
  clicked.ForEach([&](Entity e) { seen.push_back(e); });
  EXPECT_EQ(seen, (std::vector<Entity>{a, b}));
  seen.clear();
  // c drops out through HealthComp and d through SelectedTag; a has no position at all.
  free.ForEach([&](Entity e, PositionComp&) { seen.push_back(e); });
  EXPECT_EQ(seen, (std::vector<Entity>{b}));
  seen.clear();
  free.ForEachWithoutLock([&](Entity e) { seen.push_back(e); });
  EXPECT_EQ(seen, (std::vector<Entity>{b}));
  int calls = 0;
  clicked.ForEach([&] { ++calls; });
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(clicked.IsEmpty());
  a.RemoveTag<MarkerTag>();
  b.RemoveTag<MarkerTag>();
  EXPECT_TRUE(clicked.IsEmpty());
}

TEST_F(FilterWalks, TextsNameTheMaskInIdOrder) {
  Filter<VelocityComp, PositionComp> f =
      Filter<VelocityComp, PositionComp>().Tag<SelectedTag>().Exclude<HealthComp>();
  EXPECT_EQ(f.ToString(),
            "Filter<PositionComp,VelocityComp,>.Exclude<HealthComp,>.Tag<SelectedTag,>.Exclude<>");
  EXPECT_EQ(f.query->ToString(),
            "Comp(PositionComp,VelocityComp,) - Exclude(HealthComp,) - Tag(SelectedTag,) - Exclude()");
  // The texts sort by id, but componentIds keeps the order of the template arguments, velocity
  // first.
  EXPECT_EQ(f.query->componentIds, (std::vector<int>{ComponentIdManager::GetComponentId<VelocityComp>(),
                                                     ComponentIdManager::GetComponentId<PositionComp>()}));
}

TEST_F(FilterWalks, EqualMasksShareOneQueryAndCopiesOfUnboundFiltersDoNot) {
  Filter<PositionComp> a = Filter<PositionComp>().Tag<MarkerTag>();
  Filter<PositionComp> b;
  b.Tag<MarkerTag>();
  // The copy is taken before binding and has a mask of its own, so tagging c leaves a at MarkerTag
  // only.
  Filter<PositionComp> c = a;
  c.Tag<SelectedTag>();
  EXPECT_EQ(a.ToString(), "Filter<PositionComp,>.Exclude<>.Tag<MarkerTag,>.Exclude<>");
  Bind(a, b, c);
  // a and b reached the same mask in two ways, chained and step by step, and still share a query;
  // three filters need just two queries.
  EXPECT_EQ(a.query, b.query);
  EXPECT_NE(a.query, c.query);
  EXPECT_EQ(world->queries.size(), 2u);
  EXPECT_EQ(world->filters.size(), 3u);
  // The mask is fixed once the filter is bound: the query behind a is also the one b uses.
  EXPECT_THROW(a.Tag<SelectedTag>(), EcsException);
}

TEST_F(FilterWalks, AnUnboundFilterIsAProgrammingError) {
  Filter<PositionComp> unbound;
  EXPECT_THROW(unbound.ForEach([](PositionComp&) {}), EcsException);
  EXPECT_THROW(unbound.DestroyAll(), EcsException);
}

TEST_F(FilterWalks, BulkOperationsApplyAfterTheWalk) {
  Filter<HealthComp> healthy;
  Filter<HealthComp> selected = Filter<HealthComp>().Tag<SelectedTag>();
  Bind(healthy, selected);
  for (int i = 0; i < 4; ++i) world->NewEntity().AddComponent(HealthComp{{}, i});
  healthy.AddTagAll<SelectedTag>();
  EXPECT_EQ(selected.NumberOfEntities(), 4);
  healthy.AddComponentAll(PositionComp{{}, 3.0f, 0.0f});
  healthy.RemoveTagAll<SelectedTag>();
  EXPECT_EQ(selected.NumberOfEntities(), 0);
  float sum = 0.0f;
  healthy.ForEach([&](Entity e) { sum += e.GetComponent<PositionComp>().x; });
  EXPECT_FLOAT_EQ(sum, 12.0f);
  healthy.RemoveComponentAll<PositionComp>();
  healthy.ForEach([&](Entity e) { EXPECT_FALSE(e.HasComponent<PositionComp>()); });
  healthy.DestroyAll();
  EXPECT_EQ(world->GetNumberOfEntities(), 0);
}

// ---- memory safety where the walk leans on its own guarantees

TEST_F(FilterWalks, ReferencesStayValidWhileTheCallbackCreatesEntitiesInTheWalkedArchetype) {
  Filter<HealthComp> healthy;
  Bind(healthy);
  Entity first = world->NewEntity();
  first.AddComponent(HealthComp{{}, 1});
  healthy.ForEach([&](HealthComp& h) {
    // If growing the column moved the rows, h would dangle here. Reading 42 back through first
    // shows that the write reached the live row.
    for (int i = 0; i < 10000; ++i) world->NewEntity().AddComponent(HealthComp{{}, 2});
    h.value = 42;  // written after the column grew many times
  });
  EXPECT_EQ(first.GetComponent<HealthComp>().value, 42);
  EXPECT_EQ(healthy.NumberOfEntities(), 10001);
}

TEST_F(FilterWalks, AWalkOverMoreThan128ArchetypesVisitsEveryEntity) {
  Filter<PositionComp> positions;
  Bind(positions);
  for (int n = 0; n < 256; ++n) {
    Entity e = world->NewEntity();
    e.AddComponent(PositionComp{{}, static_cast<float>(n), 0.0f});
    AddFlagTags(e, n);
  }
  ASSERT_EQ(positions.query->archetypes.size(), 256u);
  float sum = 0.0f;
  int visits = 0;
  positions.ForEach([&](Entity e, PositionComp& p) {
    sum += p.x;
    ++visits;
    // Tagging moves entities to other archetypes that match this filter too, so an add applied
    // during the walk could lead to second visits.
    e.AddTag<MarkerTag>();
  });
  EXPECT_EQ(visits, 256);
  // 0 + 1 + ... + 255 = 255 * 256 / 2 = 32640.
  EXPECT_FLOAT_EQ(sum, 255.0f * 256.0f / 2.0f);
  int marked = 0;
  positions.ForEachWithoutLock([&](Entity e) { marked += e.HasTag<MarkerTag>() ? 1 : 0; });
  EXPECT_EQ(marked, 256);
}

TEST_F(FilterWalks, NestedWalksOverSharedArchetypesKeepTheOuterWalkLocked) {
  Filter<HealthComp> outer;
  Filter<HealthComp> inner = Filter<HealthComp>().ExcludeTag<SelectedTag>();
  Bind(outer, inner);
  std::vector<Entity> all;
  for (int i = 0; i < 4; ++i) {
    Entity e = world->NewEntity();
    e.AddComponent(HealthComp{{}, i});
    all.push_back(e);
  }
  std::vector<int> seen;
  outer.ForEach([&](Entity e, HealthComp& h) {
    // The inner filter matches the same archetype, so its walk locks and unlocks what the outer
    // walk still holds; locks have to count, not toggle.
    inner.ForEach([](HealthComp&) {});
    // The inner walk ended; the outer one still holds the archetype, so this waits.
    e.Destroy();
    seen.push_back(h.value);
  });
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3}));
  for (Entity e : all) EXPECT_FALSE(e.IsAlive());
}

TEST_F(FilterWalks, AWalkLeftByAnExceptionReleasesItsLocksAndAppliesWhatWasQueued) {
  Filter<HealthComp> healthy;
  Bind(healthy);
  Entity a = world->NewEntity();
  a.AddComponent(HealthComp{});
  Entity b = world->NewEntity();
  b.AddComponent(HealthComp{});
  // The callback throws at the first entity. Leaving the walk this way has to release the counter
  // and the archetype locks and still apply the tag queued for a.
  EXPECT_THROW(healthy.ForEach([&](Entity e) {
    e.AddTag<MarkerTag>();
    throw std::runtime_error("callback failed");
  }),
               std::runtime_error);
  EXPECT_EQ(world->componentOperationLockCounter, 0);
  for (const auto& archetype : world->archetypeMap.archetypes) EXPECT_FALSE(archetype->IsLocked());
  EXPECT_TRUE(a.HasTag<MarkerTag>());
  b.Destroy();  // acts at once: nothing is locked any more
  EXPECT_FALSE(b.IsAlive());
}

}  // namespace
}  // namespace EcsTest
