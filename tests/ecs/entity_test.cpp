/*
 * Checks entity handles as values: equality, hash, text and naming. A handle is an index and a
 * generation plus a world pointer, and only the first two take part in equality and the hash.
 */
#include "ecs/entity.hpp"

#include <gtest/gtest.h>

#include "tests/ecs/test_types.hpp"

namespace EcsTest {
namespace {

using EntityHandles = WorldTest;

TEST_F(EntityHandles, EqualityAndHashIgnoreTheWorld) {
  World other;
  Entity a{{1, 0}, world.get()};
  Entity b{{1, 0}, &other};
  EXPECT_EQ(a, b);
  EXPECT_TRUE(a.Equals(b));
  EXPECT_EQ(a.GetHashCode(), 397);
  EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
  EXPECT_NE(a, (Entity{{1, 1}, world.get()}));
  // The hash is generationId ^ (idx * 397) in wrapping 32-bit arithmetic; the expected values are
  // built from unsigned numbers because signed overflow is undefined in C++.
  EXPECT_EQ((Entity{{-1, -1}, nullptr}).GetHashCode(),
            static_cast<std::int32_t>(0xFFFFFFFFu ^ (0xFFFFFFFFu * 397u)));
  EXPECT_EQ((Entity{{0x7FFFFFFF, 5}, nullptr}).GetHashCode(),
            static_cast<std::int32_t>(5u ^ (0x7FFFFFFFu * 397u)));
  EXPECT_EQ(std::hash<Entity>{}(a), 397u);
}

TEST_F(EntityHandles, TextsOfHandles) {
  EXPECT_EQ(Entity::Null.ToString(), "Entity.Null");
  EXPECT_TRUE(Entity::Null.IsNull());
  EXPECT_FALSE(Entity::Null.IsAlive());
  EXPECT_EQ(Entity{}.ToString(), "Entity - Undefined");
  EXPECT_FALSE(Entity{}.IsNull());
  for (int i = 0; i < 5; ++i) world->NewEntity();
  Entity e{{4, 0}, world.get()};
  // Slot 4 is reused after a destroy and its generation goes up by one, so two rounds lead from
  // 4,0 to 4,2.
  for (int g = 0; g < 2; ++g) {
    e.Destroy();
    e = world->NewEntity();
  }
  ASSERT_EQ(e.id.idx, 4);
  ASSERT_EQ(e.id.generationId, 2);
  EXPECT_EQ(e.ToString(), "Entity 4,2");
  EXPECT_EQ(e.GetName(), "NoName");
  e.SetName("Hook");
  EXPECT_EQ(e.GetName(), "Hook");
  EXPECT_EQ(e.ToString(), "Hook 4,2");
  // Generation 1 is gone, so the handle shows no name although slot 4 now has one.
  const Entity stale{{4, 1}, world.get()};
  EXPECT_EQ(stale.ToString(), "Entity 4,1");
}

TEST_F(EntityHandles, SetNameWaitsDuringAWalkLikeAnyAdd) {
  Filter<HealthComp> healthy;
  Bind(healthy);
  Entity e = world->NewEntity();
  e.AddComponent(HealthComp{});
  healthy.ForEach([](Entity v) {
    v.SetName("later");
    EXPECT_EQ(v.GetName(), "NoName");
  });
  EXPECT_EQ(e.GetName(), "later");
}

}  // namespace
}  // namespace EcsTest
