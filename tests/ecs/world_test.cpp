/*
 * Exercises entities through their whole life in a world: creation, component and tag changes,
 * disabling, destruction and slot reuse. An entity's record names its archetype and its row there,
 * and a change of its component or tag set moves it to another archetype. Many tests therefore
 * read the record or the archetype directly to see whether a move took place and what it did to
 * the neighbouring rows. Custom hooks record their calls, and they must be registered before the
 * archetype they are to act on is created.
 */
#include "ecs/world.hpp"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <limits>
#include <typeindex>

#include "base/log.hpp"
#include "tests/ecs/test_types.hpp"

namespace EcsTest {
namespace {

using WorldOps = WorldTest;

// Even a filter without any condition passes over an entity that has no components and no tags,
// although the world counts it as alive.
TEST_F(WorldOps, NewEntityIsAliveWithNothingAndNoFilterSeesIt) {
  Filter<> all;
  Bind(all);
  Entity e = world->NewEntity();
  EXPECT_TRUE(e.IsAlive());
  EXPECT_FALSE(e.HasComponent<PositionComp>());
  EXPECT_FALSE(e.HasTag<MarkerTag>());
  EXPECT_FALSE(e.HasDisabledComponent<PositionComp>());
  EXPECT_EQ(all.NumberOfEntities(), 0);
  EXPECT_EQ(world->GetNumberOfEntities(), 1);
}

TEST_F(WorldOps, SlotsAreReusedLastFreedFirstWithTheNextGeneration) {
  std::vector<Entity> e;
  for (int i = 0; i < 8; ++i) e.push_back(world->NewEntity());
  // Slot 3 is freed before slot 7, so the free list hands out 7 first and 3 second, each with
  // generation 1 instead of 0.
  e[3].Destroy();
  e[7].Destroy();
  Entity a = world->NewEntity();
  Entity b = world->NewEntity();
  EXPECT_EQ(a.id.idx, 7);
  EXPECT_EQ(a.id.generationId, 1);
  EXPECT_EQ(b.id.idx, 3);
  EXPECT_EQ(b.id.generationId, 1);
  EXPECT_FALSE(e[7].IsAlive());
  // Both handles name slot 7; the generation alone tells the old entity from the new one.
  EXPECT_NE(e[7], a);
  // Slot 3 goes through a second round and reaches generation 2, while slot 7 stays at 1.
  b.Destroy();
  Entity c = world->NewEntity();
  EXPECT_EQ(c.id.idx, 3);
  EXPECT_EQ(c.id.generationId, 2);
  EXPECT_EQ(world->entityDataList[7].generationId, 1);
}

TEST_F(WorldOps, DestroyTwiceFreesTheSlotOnce) {
  Entity e = world->NewEntity();
  e.AddComponent(HealthComp{{}, 3});
  e.Destroy();
  // The handle is stale by now, so this call must do nothing. A second entry in the free list
  // would hand the same slot to two entities.
  e.Destroy();
  EXPECT_EQ(world->entityDataList.freeIndices.numberOfItems, 1);
  // A free slot stores a negative generation; after generation 0 it is -1.
  EXPECT_EQ(world->entityDataList[e.id.idx].generationId, -1);
  // Handles without a world can be destroyed without an exception, unlike the other operations on
  // them.
  Entity::Null.Destroy();
  Entity{}.Destroy();
}

TEST_F(WorldOps, AddingAPresentComponentOverwritesInPlaceWithoutTheAssignHook) {
  int assigns = 0;
  // The hook does the copy itself besides counting. It is set before the first HealthComp is
  // added, since archetypes that already exist do not receive it.
  world->SetCustomAssign<HealthComp>([&](HealthComp& d, const HealthComp& v) {
    ++assigns;
    d = v;
  });
  Entity e = world->NewEntity();
  e.AddComponent(HealthComp{{}, 1});
  EXPECT_EQ(assigns, 1);
  Archetype* before = world->entityDataList[e.id.idx].archetype;
  HealthComp* address = &e.GetComponent<HealthComp>();
  // The component is present, so the value is written over the old one: no move, no hook call, and
  // references held by callers stay valid.
  e.AddComponent(HealthComp{{}, 2});
  EXPECT_EQ(assigns, 1);
  EXPECT_EQ(world->entityDataList[e.id.idx].archetype, before);
  EXPECT_EQ(&e.GetComponent<HealthComp>(), address);
  EXPECT_EQ(e.GetComponent<HealthComp>().value, 2);
}

TEST_F(WorldOps, NoOpChangesKeepArchetypeAndRow) {
  Entity e = world->NewEntity();
  e.AddComponent(PositionComp{});
  e.AddTag<MarkerTag>();
  const Archetype* archetypeBefore = world->entityDataList[e.id.idx].archetype;
  const int rowBefore = world->entityDataList[e.id.idx].archetypeIdx;
  // Neither of these two is on the entity, and the tag added next is already there. The entity's
  // set stays the same in all three calls, so it must not be moved.
  e.RemoveComponent<VelocityComp>();
  e.RemoveTag<SelectedTag>();
  e.AddTag<MarkerTag>();
  const EntityData& after = world->entityDataList[e.id.idx];
  EXPECT_EQ(after.archetype, archetypeBefore);
  EXPECT_EQ(after.archetypeIdx, rowBefore);
  EXPECT_EQ(after.archetype->entities.Count(), 1);
}

TEST_F(WorldOps, MoveKeepsSharedValuesResetsDroppedOnesAndDefaultsNewOnes) {
  std::vector<int> resets;
  world->SetCustomReset<HealthComp>([&](HealthComp& h) { resets.push_back(h.value); });
  // The -1 would show up in the list if a move reset a value that the entity keeps.
  world->SetCustomReset<PositionComp>([&](PositionComp&) { resets.push_back(-1); });
  Entity e = world->NewEntity();
  e.AddComponent(PositionComp{{}, 1.0f, 2.0f});
  e.AddComponent(HealthComp{{}, 7});
  // Only HealthComp is dropped, and its hook still sees the old value 7.
  e.RemoveComponent<HealthComp>();
  EXPECT_EQ(resets, std::vector<int>{7});
  EXPECT_FLOAT_EQ(e.GetComponent<PositionComp>().y, 2.0f);

  // A component new to the entity sits at its default value until stored.
  Archetype* current = world->entityDataList[e.id.idx].archetype;
  BitSet components = current->componentBitSet;
  components.SetBit(ComponentIdManager::GetComponentId<VelocityComp>());
  bool created = false;
  // Moves the entity directly, because AddComponent would store a value at once and hide the
  // default. No entity has had this pair of components before, so the archetype is created here.
  world->ChangeArchetype(e.id, world->archetypeMap.GetArchetype(components, current->tagBitSet, created));
  EXPECT_TRUE(created);
  EXPECT_FLOAT_EQ(e.GetComponent<VelocityComp>().x, 0.0f);
  EXPECT_FLOAT_EQ(e.GetComponent<PositionComp>().x, 1.0f);
  // Gaining a component drops nothing, so the 7 from before stays the only entry.
  EXPECT_EQ(resets.size(), 1u);
}

TEST_F(WorldOps, EveryNewRowGetsItsOwnDefaultValue) {
  // The default of SerialComp differs on every construction; each row made by a move evaluates it anew.
  Entity a = world->NewEntity();
  Entity b = world->NewEntity();
  a.AddComponent(HealthComp{});
  b.AddComponent(HealthComp{});
  Archetype* current = world->entityDataList[a.id.idx].archetype;
  BitSet components = current->componentBitSet;
  components.SetBit(ComponentIdManager::GetComponentId<SerialComp>());
  bool created = false;
  // Both entities move into this one archetype, so they get two rows of the same SerialComp
  // column. A default built once and copied into each row would give them equal serials.
  Archetype* withSerial = world->archetypeMap.GetArchetype(components, current->tagBitSet, created);
  world->ChangeArchetype(a.id, withSerial);
  world->ChangeArchetype(b.id, withSerial);
  EXPECT_NE(a.GetComponent<SerialComp>().serial, b.GetComponent<SerialComp>().serial);
}

TEST_F(WorldOps, TheLastEntityOfTheOldArchetypeTakesTheVacatedRow) {
  Entity a = world->NewEntity();
  Entity b = world->NewEntity();
  Entity c = world->NewEntity();
  // Each value repeats its entity's slot number, so a value that lands in the wrong row is
  // noticed. The rows are a = 0, b = 1, c = 2.
  for (Entity e : {a, b, c}) e.AddComponent(HealthComp{{}, e.id.idx});
  Archetype* healthOnly = world->entityDataList[a.id.idx].archetype;
  // Leaves row 0 empty. The last entity, c, moves there from row 2 along with its value, and its
  // record has to follow.
  a.AddComponent(PositionComp{});
  EXPECT_EQ(world->entityDataList[c.id.idx].archetypeIdx, 0);
  EXPECT_EQ(healthOnly->entities[0], c.id);
  EXPECT_EQ(healthOnly->entities.Count(), 2);
  EXPECT_EQ(c.GetComponent<HealthComp>().value, c.id.idx);
  EXPECT_EQ(a.GetComponent<HealthComp>().value, a.id.idx);
  // Now b is in the last row, so nothing has to fill its place and c stays in row 0.
  b.Destroy();
  EXPECT_EQ(healthOnly->entities.Count(), 1);
  EXPECT_EQ(c.GetComponent<HealthComp>().value, c.id.idx);
}

TEST_F(WorldOps, DestroyRunsResetHooksAndTheHookMayChangeTheWorld) {
  // A reset hook that destroys another entity of the same archetype: it runs
  // once the first removal is complete, so the archetype stays consistent.
  std::vector<Entity> all;
  for (int i = 0; i < 4; ++i) {
    Entity e = world->NewEntity();
    // The x value identifies the entity inside the hook, which receives the component and not its
    // owner.
    e.AddComponent(PositionComp{{}, static_cast<float>(i), 0.0f});
    e.AddComponent(HealthComp{{}, i});
    all.push_back(e);
  }
  std::vector<int> resets;
  World* w = world.get();
  // The hook sits on the first column, so a nested removal would meet the later columns unshrunk.
  world->SetCustomReset<PositionComp>([&](PositionComp& p) {
    resets.push_back(static_cast<int>(p.x));
    // Only the entity with x = 0 triggers the second removal. The one it destroys has x = 1, so
    // the chain ends there.
    if (p.x == 0.0f) w->DestroyEntity(all[1].id);
  });
  // Archetypes created before the hook do not receive it: start over in a new one.
  for (Entity e : all) e.AddTag<MarkerTag>();
  all[0].Destroy();
  ExpectConsistent(*world);
  // The outer removal is recorded first and the nested one second, each once.
  EXPECT_EQ(resets, (std::vector<int>{0, 1}));
  EXPECT_FALSE(all[1].IsAlive());
  // The survivors may have changed rows in both removals, so their values are checked in two
  // columns.
  for (int i : {2, 3}) {
    EXPECT_EQ(all[static_cast<std::size_t>(i)].GetComponent<HealthComp>().value, i);
    EXPECT_FLOAT_EQ(all[static_cast<std::size_t>(i)].GetComponent<PositionComp>().x, static_cast<float>(i));
  }
}

TEST_F(WorldOps, OneChangeRemovingSeveralComponentsResetsThemInAscendingIdOrder) {
  std::vector<int> resets;
  // One generic hook serves all four types: T is deduced from the component passed in, and its id
  // is recorded.
  auto record = [&resets]<class T>(T&) { resets.push_back(ComponentIdManager::GetComponentId<T>()); };
  world->SetCustomReset<PositionComp>(record);
  world->SetCustomReset<VelocityComp>(record);
  world->SetCustomReset<HealthComp>(record);
  world->SetCustomReset<ResourceComp>(record);
  Filter<HealthComp> healthy;
  Bind(healthy);
  const int position = ComponentIdManager::GetComponentId<PositionComp>();
  const int velocity = ComponentIdManager::GetComponentId<VelocityComp>();
  const int health = ComponentIdManager::GetComponentId<HealthComp>();
  const int resource = ComponentIdManager::GetComponentId<ResourceComp>();
  // Listed out of id order on purpose, so that resets which merely follow the list would fail the
  // test.
  const std::vector<std::type_index> dropped{typeid(ResourceComp), typeid(PositionComp),
                                             typeid(VelocityComp)};

  struct Case {
    const char* name;
    std::function<void(Entity)> change;
    std::vector<int> expected;
  };
  // Covers four ways to drop components. Changes made inside ForEach are queued and applied later,
  // and they must give the same order as the direct calls.
  const std::vector<Case> cases{
      {"destroy", [](Entity e) { e.Destroy(); }, {position, velocity, health, resource}},
      {"bulk removal", [&](Entity e) { e.RemoveComponents(dropped); }, {position, velocity, resource}},
      {"queued removals applied as one move",
       [&](Entity e) {
         healthy.ForEach([&](Entity visited) {
           // Entities from earlier cases keep their HealthComp and are visited as well, so the
           // change is limited to the entity under test.
           if (visited == e) e.RemoveComponents(dropped);
         });
       },
       {position, velocity, resource}},
      {"queued destroy",
       [&](Entity e) {
         // A destroy drops HealthComp too, so its id appears between velocity and resource.
         healthy.ForEach([&](Entity visited) {
           if (visited == e) e.Destroy();
         });
       },
       {position, velocity, health, resource}},
  };
  for (const Case& c : cases) {
    Entity e = world->NewEntity();
    e.AddComponents({std::any(ResourceComp{}), std::any(HealthComp{}), std::any(VelocityComp{}),
                     std::any(PositionComp{})});
    // Discards whatever was recorded while the entity was set up.
    resets.clear();
    c.change(e);
    EXPECT_EQ(resets, c.expected) << c.name;
  }
}

TEST_F(WorldOps, HooksReachOnlyArchetypesCreatedAfterTheirRegistration) {
  int resets = 0;
  Entity early = world->NewEntity();
  // Creates the archetype with HealthComp alone before the hook exists.
  early.AddComponent(HealthComp{});
  world->SetCustomReset<HealthComp>([&](HealthComp&) { ++resets; });
  Entity late = world->NewEntity();
  late.AddComponent(HealthComp{});
  // First enters the same old archetype as early; the tag then leads to a new one, created after
  // the hook was set.
  late.AddTag<MarkerTag>();
  // Leaves the old archetype, so the hook is not called.
  early.RemoveComponent<HealthComp>();
  EXPECT_EQ(resets, 0);
  late.RemoveComponent<HealthComp>();
  EXPECT_EQ(resets, 1);
}

TEST_F(WorldOps, DisableParksACopyAndEnableRestoresIt) {
  Entity e = world->NewEntity();
  e.AddComponent(HealthComp{{}, 5});
  e.AddComponent(PositionComp{});
  // The entity loses the component for ordinary queries, and the value 5 is kept aside until it is
  // enabled again.
  e.DisableComponent<HealthComp>();
  EXPECT_FALSE(e.HasComponent<HealthComp>());
  EXPECT_TRUE(e.HasDisabledComponent<HealthComp>());
  e.EnableComponent<HealthComp>();
  EXPECT_FALSE(e.HasDisabledComponent<HealthComp>());
  EXPECT_EQ(e.GetComponent<HealthComp>().value, 5);
  // Enabling used up the parked copy, so there is nothing left to restore. Disabling a component
  // the entity never had fails in the same way.
  EXPECT_THROW(e.EnableComponent<HealthComp>(), EcsException);
  EXPECT_THROW(e.DisableComponent<VelocityComp>(), EcsException);
}

TEST_F(WorldOps, BulkAddsSetEverythingInOneMoveAndRunAssignHooks) {
  int assigns = 0;
  world->SetCustomAssign<HealthComp>([&](HealthComp& d, const HealthComp& v) {
    ++assigns;
    d = v;
  });
  Entity e = world->NewEntity();
  // Two components and a tag arrive in one call, and the assign hook runs once, for the single
  // HealthComp.
  e.AddTagAndComponents({std::any(PositionComp{{}, 3.0f, 4.0f}), std::any(HealthComp{{}, 9})},
                        {std::type_index(typeid(MarkerTag))});
  EXPECT_TRUE(e.HasTag<MarkerTag>());
  EXPECT_FLOAT_EQ(e.GetComponent<PositionComp>().y, 4.0f);
  EXPECT_EQ(e.GetComponent<HealthComp>().value, 9);
  EXPECT_EQ(assigns, 1);
  // Re-seated in its own archetype: keeps its row, and the hook runs for a present component.
  e.AddComponents({std::any(HealthComp{{}, 10})});
  EXPECT_EQ(assigns, 2);
  EXPECT_EQ(e.GetComponent<HealthComp>().value, 10);
  EXPECT_FLOAT_EQ(e.GetComponent<PositionComp>().x, 3.0f);

  // VelocityComp is not on the entity; a bulk removal passes over absent types without an
  // exception.
  e.RemoveComponents({std::type_index(typeid(PositionComp)), std::type_index(typeid(VelocityComp))});
  e.RemoveTags({std::type_index(typeid(MarkerTag))});
  EXPECT_FALSE(e.HasComponent<PositionComp>());
  EXPECT_FALSE(e.HasTag<MarkerTag>());
  e.AddTags({std::type_index(typeid(SelectedTag)), std::type_index(typeid(MarkerTag))});
  EXPECT_TRUE(e.HasTag<SelectedTag>());
  // The value has survived the removals and the tag changes in between.
  EXPECT_EQ(e.GetComponent<HealthComp>().value, 10);
}

TEST_F(WorldOps, BulkAddByIdsChecksTheValues) {
  Entity e = world->NewEntity();
  const int health = ComponentIdManager::GetComponentId<HealthComp>();
  // The id says HealthComp but the value is a PositionComp. The next call has one value and no id,
  // and the one after holds a double, which is not a registered component type.
  EXPECT_THROW(e.AddTagAndComponents({std::any(PositionComp{})}, {health}, {}), EcsException);
  EXPECT_THROW(e.AddTagAndComponents({std::any(PositionComp{})}, {}, {}), EcsException);
  EXPECT_THROW(e.AddComponents({std::any(3.5)}), EcsException);
  // The refused calls leave the entity usable, so matching values and ids are accepted.
  e.AddTagAndComponents({std::any(HealthComp{{}, 4})}, {health}, {TagIdManager::GetTagId<MarkerTag>()});
  EXPECT_EQ(e.GetComponent<HealthComp>().value, 4);
  EXPECT_TRUE(e.HasTag<MarkerTag>());
}

TEST_F(WorldOps, MisuseRaisesEcsExceptionNamingOperationAndType) {
  Entity e = world->NewEntity();
  // Keeps the handle with generation 0. The slot is then reused with generation 1, so both handles
  // point at slot 0 and only one is alive.
  const Entity stale = e;
  e.Destroy();
  Entity reused = world->NewEntity();
  ASSERT_EQ(reused.id.idx, stale.id.idx);
  world->NewEntity().Destroy();  // slot 1 is free and stores -1
  struct Case {
    const char* what;
    std::function<void()> call;
    const char* expected;
  };
  // Each case needs an exception whose message contains the given text. They run in order on the
  // same world, so a call that went through by mistake could affect later ones.
  const Case cases[] = {
      {"missing component", [&] { reused.GetComponent<PositionComp>(); }, "GetComponent<PositionComp>"},
      {"stale add", [&] { stale.AddComponent(HealthComp{}); },
       "AddComponent<HealthComp>: entity 0,0 is not alive"},
      {"stale has", [&] { stale.HasTag<MarkerTag>(); }, "HasTag<MarkerTag>"},
      {"null handle", [&] { Entity::Null.AddTag<MarkerTag>(); }, "has no world"},
      {"outside table",
       [&] {
         world->GetComponent<HealthComp>(EntityId{99, 0});
       },
       "outside the entity table"},
      {"negative idx",
       [&] {
         world->RemoveComponent<HealthComp>(EntityId{-1, -1});
       },
       "outside the entity table"},
      {"missing parked", [&] { reused.EnableComponent<HealthComp>(); }, "no disabled HealthComp"},
      {"negative generation on a freed slot",
       [&] {
         // The id equals what the free slot stores, -1, so comparing generations alone would take
         // it for a live entity. A negative generation has to be refused as such.
         world->HasComponent<HealthComp>(EntityId{1, -1});
       },
       "not alive"},
  };
  for (const Case& c : cases) {
    try {
      c.call();
      ADD_FAILURE() << c.what << ": no exception";
    } catch (const EcsException& ex) {
      EXPECT_NE(std::string(ex.what()).find(c.expected), std::string::npos) << c.what << ": " << ex.what();
    }
  }
  // The stale add must not have reached the entity that now lives in the slot.
  EXPECT_FALSE(reused.HasComponent<HealthComp>());
  EXPECT_FALSE(world->IsEntityAlive(EntityId{1, -1}));
}

TEST_F(WorldOps, CheckLeakedEntitiesLogsEveryEmptyLiveEntity) {
  base::LogCapture log;
  // Never given anything, so it counts as leaked.
  world->NewEntity();
  Entity tagged = world->NewEntity();
  tagged.AddTag<MarkerTag>();
  Entity emptied = world->NewEntity();
  emptied.AddComponent(HealthComp{});
  // Empty again after losing its only component, which makes it the second leak. The tagged entity
  // is not empty, and the destroyed one is no longer alive.
  emptied.RemoveComponent<HealthComp>();
  Entity gone = world->NewEntity();
  gone.Destroy();
  world->CheckLeakedEntities();
  EXPECT_EQ(log.count("Leaked Entity"), 2);
  // The untouched, the tagged and the emptied entity are alive. The check only reports and removes
  // none of them.
  EXPECT_EQ(world->GetNumberOfEntities(), 3);
}

TEST_F(WorldOps, ComponentReferencesSurviveGrowthOfTheirColumn) {
  Entity first = world->NewEntity();
  first.AddComponent(HealthComp{{}, 42});
  HealthComp* address = &first.GetComponent<HealthComp>();
  // Adds 5000 more rows to the same column. Growth must not relocate the existing values, or
  // address would dangle.
  for (int i = 0; i < 5000; ++i) world->NewEntity().AddComponent(HealthComp{{}, i});
  EXPECT_EQ(&first.GetComponent<HealthComp>(), address);
  EXPECT_EQ(address->value, 42);
}

TEST_F(WorldOps, ASlotAtTheLastGenerationIsRetired) {
  Entity e = world->NewEntity();
  // Sets the generation to its highest value directly instead of reusing the slot that many times.
  world->entityDataList[e.id.idx].generationId = std::numeric_limits<std::int32_t>::max();
  // The id is built by hand because e still carries generation 0 and would count as stale.
  world->DestroyEntity(EntityId{e.id.idx, std::numeric_limits<std::int32_t>::max()});
  Entity next = world->NewEntity();
  // There is no higher generation to give out, so the slot stays out of use. Starting over would
  // let old handles match new entities.
  EXPECT_NE(next.id.idx, e.id.idx);
  EXPECT_LT(world->entityDataList[e.id.idx].generationId, 0);
}

}  // namespace
}  // namespace EcsTest
