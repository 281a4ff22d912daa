/*
 * Checks the pairwise walk over two filters: the callback runs for each entity of the first filter
 * combined with each of the second, with the second varying fastest. Both filters must be bound to
 * the same world. Structural changes asked for in the callback wait until the whole pair walk and
 * any lock around it have ended, while writes through references are seen by the next pair.
 */
#include "ecs/iterator.hpp"

#include <gtest/gtest.h>

#include <utility>

#include "tests/ecs/test_types.hpp"

namespace EcsTest {
namespace {

using PairIteration = WorldTest;

TEST_F(PairIteration, EveryPairInFirstThenSecondOrder) {
  Filter<HealthComp> first;
  Filter<PositionComp> second;
  Bind(first, second);
  Entity e1 = world->NewEntity();
  Entity e2 = world->NewEntity();
  for (Entity e : {e1, e2}) e.AddComponent(HealthComp{});
  Entity f1 = world->NewEntity();
  Entity f2 = world->NewEntity();
  Entity f3 = world->NewEntity();
  for (Entity f : {f1, f2, f3}) f.AddComponent(PositionComp{});
  f3.AddTag<MarkerTag>();  // a second archetype of the second filter
  // f3 was tagged first, so it is row 0 of the new archetype and f1 row 1; f2 stays behind alone.
  f1.AddTag<MarkerTag>();
  std::vector<std::pair<Entity, Entity>> calls;
  Iterator::Iterate(first, second,
                    [&](Entity a, HealthComp&, Entity b, PositionComp&) { calls.emplace_back(a, b); });
  // The second filter's archetypes in creation order ({Position}: f2; {Position, Marker}: f3, f1), rows
  // ascending.
  const std::vector<std::pair<Entity, Entity>> expected = {{e1, f2}, {e1, f3}, {e1, f1},
                                                           {e2, f2}, {e2, f3}, {e2, f1}};
  EXPECT_EQ(calls, expected);
}

TEST_F(PairIteration, TheSameFilterTwicePairsEachEntityWithItselfAndBothOrders) {
  Filter<HealthComp, PositionComp> both;
  Bind(both);
  Entity a = world->NewEntity();
  Entity b = world->NewEntity();
  for (Entity e : {a, b}) {
    e.AddComponent(HealthComp{{}, e.id.idx});
    e.AddComponent(PositionComp{});
  }
  std::vector<std::pair<int, int>> calls;
  int samePointer = 0;
  // 2 * 2 = 4 pairs. In the two self pairs both sets of references name the same components, so a
  // callback can't assume that its arguments are distinct.
  Iterator::Iterate(both, both, [&](HealthComp& h1, PositionComp& p1, HealthComp& h2, PositionComp& p2) {
    calls.emplace_back(h1.value, h2.value);
    if (&p1 == &p2) ++samePointer;
  });
  EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
  EXPECT_EQ(samePointer, 2);
}

TEST_F(PairIteration, AnEmptySideMakesNoCallButStillLocksAndUnlocks) {
  Filter<HealthComp> first;
  Filter<VelocityComp> empty;
  Bind(first, empty);
  Entity e = world->NewEntity();
  e.AddComponent(HealthComp{});
  // Holds the tag add from the walk below in the queue, so that a pair walk over an empty side can
  // be caught releasing it too early.
  world->LockComponentOperation();
  first.ForEach([](Entity v) { v.AddTag<MarkerTag>(); });
  int calls = 0;
  Iterator::Iterate(first, empty, [&](HealthComp&, VelocityComp&) { ++calls; });
  Iterator::Iterate(empty, first, [&](VelocityComp&, HealthComp&) { ++calls; });
  EXPECT_FALSE(e.HasTag<MarkerTag>());
  world->UnlockComponentOperation();
  EXPECT_TRUE(e.HasTag<MarkerTag>());
  EXPECT_EQ(calls, 0);
}

TEST_F(PairIteration, ChangesWaitForTheEndAndWritesAreSeenByLaterPairs) {
  Filter<HealthComp> cameras;
  Filter<PositionComp> targets;
  Bind(cameras, targets);
  Entity camera = world->NewEntity();
  camera.AddComponent(HealthComp{});
  Entity camera2 = world->NewEntity();
  camera2.AddComponent(HealthComp{});
  Entity target = world->NewEntity();
  target.AddComponent(PositionComp{});
  int calls = 0;
  Iterator::Iterate(cameras, targets, [&](Entity c, HealthComp& h, Entity t, PositionComp& p) {
    ++calls;
    h.value += 1;
    p.x += 1.0f;
    // One target meets two cameras, so x is 1 in the first call and 2 in the second.
    EXPECT_FLOAT_EQ(p.x, static_cast<float>(calls));
    // Requested in both calls for the same target; the repeat has to be tolerated when the changes
    // are applied.
    t.Destroy();
    c.AddComponent(VelocityComp{});
    EXPECT_TRUE(t.IsAlive());
    EXPECT_FALSE(c.HasComponent<VelocityComp>());
  });
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(target.IsAlive());
  EXPECT_TRUE(camera.HasComponent<VelocityComp>());
  EXPECT_EQ(camera2.GetComponent<HealthComp>().value, 1);
}

TEST_F(PairIteration, AFilterWalkInsideAPairCallbackDoesNotReleaseThePairLocks) {
  Filter<HealthComp> first;
  Filter<PositionComp> second;
  Bind(first, second);
  for (int i = 0; i < 3; ++i) {
    world->NewEntity().AddComponent(HealthComp{{}, i});
    world->NewEntity().AddComponent(PositionComp{});
  }
  int calls = 0;
  Iterator::Iterate(first, second, [&](Entity a, HealthComp&, Entity, PositionComp&) {
    ++calls;
    second.ForEach([](PositionComp&) {});
    Iterator::Iterate(first, second, [](HealthComp&, PositionComp&) {});
    // If a nested walk released the outer locks, this destroy would act at once and the remaining
    // pairs of a would be lost; 3 * 3 = 9 calls show that it waits.
    a.Destroy();
  });
  EXPECT_EQ(calls, 9);
  EXPECT_EQ(first.NumberOfEntities(), 0);
}

TEST_F(PairIteration, FiltersOfDifferentWorldsOrUnboundAreRefused) {
  Filter<HealthComp> here;
  Bind(here);
  Filter<PositionComp> unbound;
  EXPECT_THROW(Iterator::Iterate(here, unbound, [](HealthComp&, PositionComp&) {}), EcsException);
  World other;
  Filter<PositionComp> there;
  // Set by hand instead of through Bind, which gives the two filters different worlds.
  there.world = &other;
  EXPECT_THROW(Iterator::Iterate(here, there, [](HealthComp&, PositionComp&) {}), EcsException);
}

}  // namespace
}  // namespace EcsTest
