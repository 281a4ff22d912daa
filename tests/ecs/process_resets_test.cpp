/*
 * Checks that one call to resetAll brings the process-wide state of the entity code back to its
 * start values. The test first registers the resets and changes the state, then resets and reads
 * it back.
 */
#include "ecs/process_resets.hpp"

#include <gtest/gtest.h>

#include "base/process_state.hpp"
#include "ecs/detail/bit_set_factory.hpp"
#include "ecs/detail/event_id.hpp"
#include "ecs/ecs.hpp"
#include "tests/ecs/test_types.hpp"

namespace EcsTest {
namespace {

struct FirstEvent : IEvent {};
struct SecondEvent : IEvent {};

TEST(ProcessResets, ResetAllReturnsEveryProcessWideStateOfTheCoreToItsStart) {
  registerProcessResets();
  EnsureTestTypes();
  ComponentIdManager::Init();
  TagIdManager::Init();
  (void)BitSetFactory::ComponentNumberOfSets();
  (void)EventId<FirstEvent>::Id();
  DTime::deltaTime = 0.5f;
  DTime::fixedDeltaTime = 0.02f;
  EngineHooks::frameTime = [] { return 1.0f; };
  EngineHooks::primaryPressedThisFrame = [] { return true; };

  base::ProcessState::resetAll();

  EXPECT_FALSE(TypeManager::IsInitialised());
  EXPECT_TRUE(TypeManager::GetComponentTypes().empty());
  EXPECT_FALSE(ComponentIdManager::IsRegistered<HealthComp>());
  EXPECT_EQ(ComponentIdManager::NumberOfComponents(), 0);
  EXPECT_EQ(TagIdManager::NumberOfTags(), 0);
  EXPECT_EQ(BitSetFactory::ComponentNumberOfSets(), 0);
  // FirstEvent took an id before the reset; SecondEvent getting 0 shows that the counter started
  // over.
  EXPECT_EQ(EventId<SecondEvent>::Id(), 0);
  EXPECT_EQ(DTime::deltaTime, 0.0f);
  EXPECT_EQ(DTime::fixedDeltaTime, 0.0f);
  EXPECT_EQ(EngineHooks::FrameTime(), 0.0f);
  EXPECT_FALSE(EngineHooks::PrimaryPressedThisFrame());
  // The checks above have handed out an event id again, so a second reset keeps it from reaching
  // later tests in the same process.
  base::ProcessState::resetAll();
}

}  // namespace
}  // namespace EcsTest
