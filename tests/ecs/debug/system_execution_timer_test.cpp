/*
 * Checks a stopwatch that files elapsed whole milliseconds under a system's address and a phase
 * index. StartWatch begins a measurement, and StopWatch stores it in the slot for the given phase.
 */
#include "ecs/debug/system_execution_timer.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "ecs/ecs_exception.hpp"

namespace {

using Nuvak::NuvakEcs::SystemExecutionTimer;

TEST(SystemExecutionTimer, KeepsTheLastWholeMillisecondsPerSystemAndPhase) {
  SystemExecutionTimer timer;
  Nuvak::Ecs::System a;
  Nuvak::Ecs::System b;
  timer.StartWatch();
  std::this_thread::sleep_for(std::chrono::milliseconds(12));
  timer.StopWatch(a, SystemExecutionTimer::Update);
  const auto first = timer.systemExeTimeDic.at(&a)[SystemExecutionTimer::Update];
  // Only a lower bound is certain, since sleep_for may last longer than asked.
  EXPECT_GE(first, 12);
  for (int m = 0; m < SystemExecutionTimer::NumberOfMethods; ++m) {
    // The first StopWatch for a system creates slots for all phases, and those not measured read
    // zero.
    const auto expected = m == SystemExecutionTimer::Update ? first : 0;
    EXPECT_EQ(timer.systemExeTimeDic.at(&a)[static_cast<std::size_t>(m)], expected);
  }
  timer.StartWatch();  // starts from zero again
  timer.StopWatch(a, SystemExecutionTimer::Update);
  // A new result replaces the old one; if it were added, the value could not drop.
  EXPECT_LT(timer.systemExeTimeDic.at(&a)[SystemExecutionTimer::Update], first);
  timer.StartWatch();
  timer.StopWatch(b, SystemExecutionTimer::LateUpdate);
  EXPECT_EQ(timer.systemExeTimeDic.size(), 2u);
  EXPECT_EQ(SystemExecutionTimer::Awake, 0);
  EXPECT_EQ(SystemExecutionTimer::LateUpdate, 5);
}

TEST(SystemExecutionTimer, APhaseOutsideAwakeToLateUpdateIsRefused) {
  SystemExecutionTimer timer;
  Nuvak::Ecs::System a;
  timer.StartWatch();
  EXPECT_THROW(timer.StopWatch(a, SystemExecutionTimer::NumberOfMethods), Nuvak::Ecs::EcsException);
  EXPECT_THROW(timer.StopWatch(a, static_cast<SystemExecutionTimer::MethodType>(-1)),
               Nuvak::Ecs::EcsException);
  // The phase is checked before the system gets an entry, both above and below the valid range.
  EXPECT_TRUE(timer.systemExeTimeDic.empty());
}

}  // namespace
