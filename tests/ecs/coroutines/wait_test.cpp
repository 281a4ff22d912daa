/*
 * Checks how many steps the Wait routines take, first by calling moveNext directly and then by
 * yielding them to a CoroutineManager. Time and pointer input come from the EngineHooks callbacks,
 * which the tests replace to get fixed frame times and presses. A wait tests its condition at the
 * start of a step, so one that is already satisfied ends at its first step.
 */
#include "ecs/coroutines/wait.hpp"

#include <gtest/gtest.h>

#include "ecs/coroutines/coroutine_manager.hpp"
#include "ecs/engine_hooks.hpp"
#include "tests/ecs/test_types.hpp"

namespace {

using namespace NuvakLib::Coroutines;
using Nuvak::Ecs::EngineHooks;

/// The number of steps a routine takes up to and including the one at which it ends.
int StepsToEnd(base::Enumerator routine) {
  // Starts at one because the moveNext that returns false is a step too.
  int steps = 1;
  while (routine.moveNext()) {
    // Each pause must yield the int 0; any_cast throws if the value has another type.
    EXPECT_EQ(std::any_cast<int>(routine.current().value()), 0);
    ++steps;
  }
  return steps;
}

using WaitRoutines = EcsTest::ProcessStateTest;

TEST_F(WaitRoutines, StepCountsFollowTheTestBeforeTheAddition) {
  // With 0.25 per frame, Seconds(1) pauses at elapsed 0, 0.25, 0.5 and 0.75 and ends at the fifth
  // step. Seconds(0.3) pauses at 0 and 0.25 and ends at the third, where 0.5 has passed the limit.
  EngineHooks::frameTime = [] { return 0.25f; };
  struct Case {
    const char* name;
    base::Enumerator (*make)();
    int steps;
  };
  const Case cases[] = {
      {"Seconds(1) at 0.25 s frames", [] { return Wait::Seconds(1.0f); }, 5},
      {"Seconds(0)", [] { return Wait::Seconds(0.0f); }, 1},
      {"Seconds(-1)", [] { return Wait::Seconds(-1.0f); }, 1},
      {"Seconds(0.3)", [] { return Wait::Seconds(0.3f); }, 3},
      {"EndOfFrame(0)", [] { return Wait::EndOfFrame(0); }, 1},
      {"EndOfFrame(2)", [] { return Wait::EndOfFrame(2); }, 3},
  };
  for (const Case& c : cases) EXPECT_EQ(StepsToEnd(c.make()), c.steps) << c.name;
}

TEST_F(WaitRoutines, WithoutTheEngineHooksTimeStandsStillAndNoPointerIsPressed) {
  auto seconds = Wait::Seconds(0.1f);
  auto tap = Wait::MouseInputDown();
  // Elapsed time stays at zero without a frame time, so even a 0.1 second wait is still pausing
  // after ten steps.
  for (int i = 0; i < 10; ++i) {
    EXPECT_TRUE(seconds.moveNext());
    EXPECT_TRUE(tap.moveNext());
  }
}

TEST_F(WaitRoutines, UntilAndMouseInputDownEndAtTheFirstStepTheirConditionHolds) {
  int polled = 0;
  bool ready = false;
  auto until = Wait::Until([&] {
    ++polled;
    return ready;
  });
  EXPECT_TRUE(until.moveNext());
  ready = true;
  EXPECT_FALSE(until.moveNext());
  // One poll for each moveNext, and none when the wait is created.
  EXPECT_EQ(polled, 2);
  EXPECT_EQ(StepsToEnd(Wait::Until([] { return true; })), 1);

  bool pressed = false;
  EngineHooks::primaryPressedThisFrame = [&] { return pressed; };
  auto tap = Wait::MouseInputDown();
  EXPECT_TRUE(tap.moveNext());
  pressed = true;
  EXPECT_FALSE(tap.moveNext());
}

TEST_F(WaitRoutines, AYieldedZeroSecondWaitEndsAndTheOuterRoutineStepsInTheSameTick) {
  int after = 0;
  CoroutineManager m;
  m.StartCoroutine([](int& out) -> base::Enumerator {
    co_yield Wait::Seconds(0.0f);
    ++out;
    co_yield Wait::Seconds(1.0f);
    ++out;
  }(after));
  m.Update();  // tick t: yields the wait
  EXPECT_EQ(after, 0);
  m.Update();  // tick t + 1: the wait ends at its first step, the routine goes on
  EXPECT_EQ(after, 1);
  // The one-second wait yielded in the previous tick has not been stepped yet. It pauses at
  // elapsed 0 and 0.5, then ends at the third tick from here, in which the outer routine also
  // finishes.
  EngineHooks::frameTime = [] { return 0.5f; };
  m.Update();
  m.Update();
  EXPECT_EQ(after, 1);
  m.Update();
  EXPECT_EQ(after, 2);
  EXPECT_EQ(m.Count(), 0);
}

TEST_F(WaitRoutines, AnEngineWaitObjectLastsOneTick) {
  struct EngineWait {
    float seconds;
  };
  int steps = 0;
  CoroutineManager m;
  m.StartCoroutine([](int& n) -> base::Enumerator {
    // A yielded value that is not a routine counts as a plain pause, so the 10 seconds inside it
    // are ignored and the next tick resumes the body.
    co_yield EngineWait{10.0f};
    ++n;
  }(steps));
  m.Update();
  m.Update();
  EXPECT_EQ(steps, 1);
}

}  // namespace
