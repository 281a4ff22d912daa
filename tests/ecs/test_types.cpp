/*
 * Registers the component and tag types of the ecs tests and keeps a world and its manager ready
 * for each test. SetUp resets the process-wide state first, so the registration that follows
 * starts on an empty registry.
 */
#include "tests/ecs/test_types.hpp"

#include "ecs/type_manager.hpp"

namespace EcsTest {

int NextSerial() {
  static int serial = 0;
  // The count runs on across tests, so compare serials with each other and not with fixed numbers.
  return ++serial;
}

void EnsureTestTypes() {
  // Registering a type twice throws, so an initialised registry is left as it is.
  if (TypeManager::IsInitialised()) return;
  TypeManager::RegisterComponents<PositionComp, VelocityComp, HealthComp, ResourceComp,
                                  Nuvak::NuvakEcsYondraIntegration::DebugNameComp, SerialComp>();
  TypeManager::RegisterTags<MarkerTag, SelectedTag, Flag0Tag, Flag1Tag, Flag2Tag, Flag3Tag, Flag4Tag,
                            Flag5Tag, Flag6Tag, Flag7Tag>();
  TypeManager::Init();
}

void AddFlagTags(Entity e, int n) {
  // For example, n = 5 adds Flag0Tag and Flag2Tag.
  if (n & 1) e.AddTag<Flag0Tag>();
  if (n & 2) e.AddTag<Flag1Tag>();
  if (n & 4) e.AddTag<Flag2Tag>();
  if (n & 8) e.AddTag<Flag3Tag>();
  if (n & 16) e.AddTag<Flag4Tag>();
  if (n & 32) e.AddTag<Flag5Tag>();
  if (n & 64) e.AddTag<Flag6Tag>();
  if (n & 128) e.AddTag<Flag7Tag>();
}

void ExpectConsistent(World& world) {
  for (const auto& archetype : world.archetypeMap.archetypes) {
    const int rows = archetype->entities.Count();
    for (const auto& pool : archetype->componentPools)
      EXPECT_EQ(pool->NumberOfComponents(), rows) << archetype->ToString();
    for (int r = 0; r < rows; ++r) {
      const EntityId id = archetype->entities[r];
      // A dead id must not go on to the record checks below.
      ASSERT_TRUE(world.IsEntityAlive(id)) << archetype->ToString() << " row " << r;
      EXPECT_EQ(world.entityDataList[id.idx].archetype, archetype.get());
      EXPECT_EQ(world.entityDataList[id.idx].archetypeIdx, r);
    }
  }
}

void WorldTest::SetUp() {
  ProcessStateTest::SetUp();
  EnsureTestTypes();
  world = std::make_unique<World>();
  manager = std::make_unique<SystemManager>(*world);
}

void WorldTest::TearDown() {
  // The manager was built on a reference to the world, so it goes first.
  manager.reset();
  world.reset();
  ProcessStateTest::TearDown();
}

}  // namespace EcsTest
