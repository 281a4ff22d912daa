// Structural changes made while a walk holds an archetype wait until the
// outermost walk ends, and are then applied in a fixed order.

#include <gtest/gtest.h>

#include <memory>

#include "tests/ecs/test_types.hpp"

namespace EcsTest {
namespace {

// Gives each test three entities whose HealthComp values 0, 1 and 2 match their index in entities,
// and two filters bound to the world. A ForEach on healthy locks the archetypes it walks, so
// changes to those entities are queued, while positioned shows where they land afterwards.
class DeferredChanges : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    healthy = std::make_unique<Filter<HealthComp>>();
    positioned = std::make_unique<Filter<PositionComp>>();
    Bind(*healthy, *positioned);
    for (int i = 0; i < 3; ++i) {
      Entity e = world->NewEntity();
      e.AddComponent(HealthComp{{}, i});
      entities.push_back(e);
    }
  }
  // Built once the test types are registered.
  std::unique_ptr<Filter<HealthComp>> healthy;
  std::unique_ptr<Filter<PositionComp>> positioned;
  std::vector<Entity> entities;
};

TEST_F(DeferredChanges, DestroyingEveryVisitedEntityVisitsEachOnceAndResetsAfterTheLastCallback) {
  std::vector<int> order;
  World* w = world.get();
  // The offset of 100 tells reset calls from visits in the same list, so 100 coming after 2 proves
  // that no reset ran before the last callback.
  w->SetCustomReset<HealthComp>([&](HealthComp& h) { order.push_back(100 + h.value); });
  for (Entity e : entities) e.AddTag<MarkerTag>();  // into an archetype that has the hook
  healthy->ForEach([&](Entity e, HealthComp& h) {
    order.push_back(h.value);
    e.Destroy();
    // The second call must not queue a second destruction: each value is reset once, and three
    // indices are freed, not six.
    e.Destroy();
    EXPECT_TRUE(e.IsAlive());
  });
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 100, 101, 102}));
  for (Entity e : entities) EXPECT_FALSE(e.IsAlive());
  EXPECT_EQ(healthy->NumberOfEntities(), 0);
  EXPECT_EQ(world->entityDataList.freeIndices.numberOfItems, 3);
}

TEST_F(DeferredChanges, AnAddWaitsAndThenLandsWithItsValueInTheNewArchetype) {
  healthy->ForEach([&](Entity e, HealthComp& h) {
    e.AddComponent(PositionComp{{}, static_cast<float>(h.value), 1.0f});
    // A queued add stays invisible for the rest of the walk; reading the component throws instead
    // of returning the queued value.
    EXPECT_FALSE(e.HasComponent<PositionComp>());
    EXPECT_THROW(e.GetComponent<PositionComp>(), EcsException);
  });
  for (Entity e : entities) {
    ASSERT_TRUE(e.HasComponent<PositionComp>());
    // Each entity queued its own health value as x, so a match shows that no value landed on a
    // neighbour.
    EXPECT_FLOAT_EQ(e.GetComponent<PositionComp>().x, static_cast<float>(e.GetComponent<HealthComp>().value));
  }
  EXPECT_EQ(positioned->NumberOfEntities(), 3);
}

TEST_F(DeferredChanges, ManyEntitiesMovingTheSameWayKeepEveryValueAndRunsOfOtherMovesBetween) {
  // Entities of one archetype, across several row blocks, leave it in runs
  // that share their target, broken by entities bound elsewhere, by repeats
  // and by an entity whose changes cancel out.
  std::vector<int> resets;
  world->SetCustomReset<ResourceComp>([&](ResourceComp& r) { resets.push_back(r.handle); });
  std::vector<Entity> many;
  for (int i = 0; i < 300; ++i) {
    Entity e = world->NewEntity();
    e.AddComponent(HealthComp{{}, i});
    e.AddComponent(ResourceComp{{}, i, std::make_shared<int>(i)});
    many.push_back(e);
  }
  // Blocks of 20 share a kind: 0 to 19 add, 20 to 39 remove, 40 to 59 cancel out, then the pattern
  // repeats. Every 50th index from 7 on is forced to kind 2, which breaks runs in the middle: 7
  // interrupts an add run and 157 a removal run.
  auto kind = [](int i) { return i % 50 == 7 ? 2 : (i / 20) % 3; };
  healthy->ForEach([&](Entity e, HealthComp& h) {
    // The three fixture entities are visited too. Their values 0 to 2 give kind 0, and the checks
    // below look only at many.
    const int i = h.value;
    if (i >= 300) return;
    switch (kind(i)) {
      case 0:
        e.AddComponent(PositionComp{{}, static_cast<float>(i), 0.0f});
        // The repeated add has y = 1, and the later value has to win.
        e.AddComponent(PositionComp{{}, static_cast<float>(i), 1.0f});
        break;
      case 1:
        e.RemoveComponent<ResourceComp>();
        break;
      default:
        // The tag is queued on and off again, so the entity must end without it and with its
        // components unchanged.
        e.AddTag<MarkerTag>();
        e.RemoveTag<MarkerTag>();
    }
  });
  ExpectConsistent(*world);
  std::vector<int> expectedResets;
  for (int i = 0; i < 300; ++i) {
    const Entity e = many[static_cast<std::size_t>(i)];
    EXPECT_EQ(e.GetComponent<HealthComp>().value, i);
    const int k = kind(i);
    ASSERT_EQ(e.HasComponent<PositionComp>(), k == 0) << i;
    if (k == 0) {
      EXPECT_FLOAT_EQ(e.GetComponent<PositionComp>().y, 1.0f) << i;
    }
    ASSERT_EQ(e.HasComponent<ResourceComp>(), k != 1) << i;
    if (k != 1) {
      EXPECT_EQ(e.GetComponent<ResourceComp>().handle, i);
      // The shared pointer has to travel with its row; a mix-up of rows during the move would show
      // here as another entity's number.
      EXPECT_EQ(*e.GetComponent<ResourceComp>().owned, i);
    } else {
      expectedResets.push_back(i);
    }
    EXPECT_FALSE(e.HasTag<MarkerTag>());
  }
  // Only kind 1 loses its ResourceComp, so the hook runs once for each of those, in visiting
  // order. Rows that merely move to another archetype must not trigger it.
  EXPECT_EQ(resets, expectedResets);
}

TEST_F(DeferredChanges, TheQueueOrderDecidesForOneComponent) {
  struct Case {
    const char* name;
    std::function<void(Entity)> inLoop;
    bool hasPosition;
    // Not compared when hasPosition is false.
    float x;
    bool hasMarker;
  };
  // Each case starts from an entity with HealthComp and a PositionComp whose x is 1, and without
  // tags. An expected x of 1 therefore means that the original value survived.
  const Case cases[] = {
      {"remove then add",
       [](Entity e) {
         // The later add overrides the queued removal, so the component stays and takes the new
         // value.
         e.RemoveComponent<PositionComp>();
         e.AddComponent(PositionComp{{}, 5.0f, 0.0f});
       },
       true, 5.0f, false},
      {"add then remove",
       [](Entity e) {
         // In the opposite order the removal wins, and it takes away the component that was
         // present before the walk as well.
         e.AddComponent(PositionComp{{}, 5.0f, 0.0f});
         e.RemoveComponent<PositionComp>();
       },
       false, 0.0f, false},
      {"last add wins",
       [](Entity e) {
         e.AddComponent(PositionComp{{}, 5.0f, 0.0f});
         e.AddComponent(PositionComp{{}, 6.0f, 0.0f});
       },
       true, 6.0f, false},
      {"tag twice",
       [](Entity e) {
         e.AddTag<MarkerTag>();
         e.AddTag<MarkerTag>();
       },
       true, 1.0f, true},
      {"remove absent",
       [](Entity e) {
         // Removing what the entity does not have must change nothing, even when it is the only
         // thing queued, as in the next case.
         e.RemoveComponent<VelocityComp>();
         e.RemoveTag<SelectedTag>();
       },
       true, 1.0f, false},
      {"only a removal of an absent component", [](Entity e) { e.RemoveComponent<VelocityComp>(); }, true,
       1.0f, false},
      {"only a tag", [](Entity e) { e.AddTag<MarkerTag>(); }, true, 1.0f, true},
      {"only a removal", [](Entity e) { e.RemoveComponent<PositionComp>(); }, false, 0.0f, false},
      {"tag on then off",
       [](Entity e) {
         e.AddTag<MarkerTag>();
         e.RemoveTag<MarkerTag>();
       },
       true, 1.0f, false},
  };
  for (const Case& c : cases) {
    // A new world for each case keeps queued changes and archetypes from leaking into the next
    // one.
    World w;
    SystemManager m(w);
    Filter<HealthComp> filter;
    // A filter is bound to a world through a system that exposes it in Fields. This one carries a
    // pointer to the local filter, which HandleInjections then reaches by way of the visitor.
    struct Holder : System {
      Filter<HealthComp>* f;
      void Fields(FieldVisitor& v) override { v("f", *f); }
    };
    auto holder = std::make_unique<Holder>();
    holder->f = &filter;
    m.AddSystem(std::move(holder));
    m.HandleInjections();
    Entity e = w.NewEntity();
    e.AddComponent(HealthComp{});
    e.AddComponent(PositionComp{{}, 1.0f, 0.0f});
    filter.ForEach([&](Entity visited) { c.inLoop(visited); });
    EXPECT_EQ(e.HasComponent<PositionComp>(), c.hasPosition) << c.name;
    if (c.hasPosition) {
      EXPECT_FLOAT_EQ(e.GetComponent<PositionComp>().x, c.x) << c.name;
    }
    EXPECT_EQ(e.HasTag<MarkerTag>(), c.hasMarker) << c.name;
  }
}

TEST_F(DeferredChanges, RemovalThenAddOfAPresentComponentRunsNoResetButTheAssignHook) {
  int resets = 0;
  int assigns = 0;
  world->SetCustomReset<PositionComp>([&](PositionComp&) { ++resets; });
  world->SetCustomAssign<PositionComp>([&](PositionComp& d, const PositionComp& v) {
    ++assigns;
    d = v;
  });
  Entity e = entities[0];
  // The component is new to the entity here, so the assign hook runs, unlike the overwrite below.
  e.AddComponent(PositionComp{{}, 1.0f, 0.0f});
  ASSERT_EQ(assigns, 1);
  e.AddComponent(PositionComp{{}, 2.0f, 0.0f});  // outside a walk: plain copy
  EXPECT_EQ(assigns, 1);
  healthy->ForEach([&](Entity v) {
    if (v != e) return;
    // The two queued changes collapse into an overwrite: the component never leaves the entity, so
    // the reset hook stays silent, but the queued value is written through the assign hook.
    v.RemoveComponent<PositionComp>();
    v.AddComponent(PositionComp{{}, 3.0f, 0.0f});
  });
  EXPECT_EQ(resets, 0);
  EXPECT_EQ(assigns, 2);
  EXPECT_FLOAT_EQ(e.GetComponent<PositionComp>().x, 3.0f);
  healthy->ForEach([&](Entity v) {
    if (v == e) v.AddComponent(PositionComp{{}, 4.0f, 0.0f});
  });
  // A queued add to a component already present uses the hook too, although the same call outside
  // a walk is a plain copy.
  EXPECT_EQ(assigns, 3);
}

TEST_F(DeferredChanges, AnAddToAnEntityDestroyedInTheSameWalkHasNoEffect) {
  healthy->ForEach([&](Entity e) {
    // These changes are queued ahead of the destruction, yet the destruction decides: no entity
    // may turn up in positioned.
    e.AddComponent(PositionComp{});
    e.AddTag<MarkerTag>();
    e.Destroy();
  });
  for (Entity e : entities) EXPECT_FALSE(e.IsAlive());
  EXPECT_EQ(positioned->NumberOfEntities(), 0);
  // Should this entity take over a freed index, the PositionComp queued for the former owner must
  // not come with it.
  Entity fresh = world->NewEntity();
  EXPECT_FALSE(fresh.HasComponent<PositionComp>());
}

TEST_F(DeferredChanges, ChangesOutsideTheLockedArchetypesActAtOnceAndAreNotVisited) {
  Entity outsider = world->NewEntity();
  outsider.AddComponent(PositionComp{});
  int visits = 0;
  healthy->ForEach([&](Entity) {
    ++visits;
    // True on the first visit only, because the outsider has a HealthComp from then on. Its
    // archetype is not matched by healthy, so it is not locked and the add acts at once.
    if (!outsider.HasComponent<HealthComp>()) {
      outsider.AddComponent(HealthComp{{}, 9});
      EXPECT_TRUE(outsider.HasComponent<HealthComp>());
      Entity created = world->NewEntity();
      // This entity joins the very archetype being walked, yet the walk still ends after its
      // original three visits.
      created.AddComponent(HealthComp{{}, 10});
      EXPECT_EQ(created.GetComponent<HealthComp>().value, 10);
    }
  });
  EXPECT_EQ(visits, 3);
  // The three from the fixture plus the outsider and the created entity.
  EXPECT_EQ(healthy->NumberOfEntities(), 5);
}

TEST_F(DeferredChanges, NestedLocksApplyOnlyWhenTheOutermostEnds) {
  // Takes the outer lock by hand, so the end of ForEach releases only the inner one and the tags
  // stay queued.
  world->LockComponentOperation();
  healthy->ForEach([&](Entity e) { e.AddTag<MarkerTag>(); });
  EXPECT_FALSE(entities[0].HasTag<MarkerTag>());
  world->UnlockComponentOperation();
  for (Entity e : entities) EXPECT_TRUE(e.HasTag<MarkerTag>());
  // The counter is already at zero, and an unlock without a matching lock is refused.
  EXPECT_THROW(world->UnlockComponentOperation(), EcsException);
}

TEST_F(DeferredChanges, AResetHookThatWalksWhileChangesAreAppliedIsSafe) {
  // The hook runs inside the unlock; its own walk queues a change that is
  // applied by the same unlock, after the first round.
  Filter<HealthComp>* filter = healthy.get();
  // Captures the raw filter pointer by value; the fixture keeps ownership, so the filter has to
  // live as long as the hook can run.
  world->SetCustomReset<PositionComp>([filter](PositionComp&) {
    filter->ForEach([](Entity e, HealthComp& h) {
      if (h.value == 1) e.AddTag<SelectedTag>();
    });
  });
  Entity e = world->NewEntity();
  e.AddComponent(HealthComp{{}, 7});
  e.AddComponent(PositionComp{});
  healthy->ForEach([&](Entity v) {
    if (v == e) v.RemoveComponent<PositionComp>();
  });
  ExpectConsistent(*world);
  EXPECT_FALSE(e.HasComponent<PositionComp>());
  // Applying the removal on e runs the hook, whose walk tags the entity with value 1. That tag is
  // in place without a further unlock by the test.
  EXPECT_TRUE(entities[1].HasTag<SelectedTag>());
  EXPECT_FALSE(entities[0].HasTag<SelectedTag>());
  // The walk inside the hook locks and unlocks while the outer unlock is still at work, so the
  // counter must come back to exactly zero.
  EXPECT_EQ(world->componentOperationLockCounter, 0);
}

TEST_F(DeferredChanges, BulkAddOnALockedEntityIsRefused) {
  healthy->ForEach(
      [&](Entity e) { EXPECT_THROW(e.AddComponents({std::any(PositionComp{})}), EcsException); });
  EXPECT_FALSE(entities[0].HasComponent<PositionComp>());
}

TEST_F(DeferredChanges, QueuedBulkRemovalsAndDisableEnable) {
  for (Entity e : entities) {
    e.AddComponent(PositionComp{{}, 2.0f, 0.0f});
    e.AddTag<MarkerTag>();
  }
  healthy->ForEach([&](Entity e) {
    // VelocityComp is not on these entities; its place in the list must not disturb the removal of
    // PositionComp.
    e.RemoveComponents({std::type_index(typeid(PositionComp)), std::type_index(typeid(VelocityComp))});
    e.RemoveTags({std::type_index(typeid(MarkerTag))});
    e.DisableComponent<HealthComp>();
    // Disabling shows at once as a flag, but HasComponent stays true until the walk has ended.
    EXPECT_TRUE(e.HasDisabledComponent<HealthComp>());
    EXPECT_TRUE(e.HasComponent<HealthComp>());
  });
  for (Entity e : entities) {
    EXPECT_FALSE(e.HasComponent<PositionComp>());
    EXPECT_FALSE(e.HasTag<MarkerTag>());
    EXPECT_FALSE(e.HasComponent<HealthComp>());
    e.EnableComponent<HealthComp>();
  }
  // Enabling brings the component back with the value it had when it was disabled.
  EXPECT_EQ(entities[2].GetComponent<HealthComp>().value, 2);
}

}  // namespace
}  // namespace EcsTest
