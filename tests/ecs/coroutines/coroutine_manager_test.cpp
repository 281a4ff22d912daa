/*
 * Steps a CoroutineManager by hand and checks what each tick does to its routines. The routines
 * write to a shared journal, so the expected vectors fix how many steps ran and in which order.
 * Starting a routine only registers it; its body moves on inside Update. Handles returned by
 * StartCoroutine are then queried or stopped, both while the manager lives and after it is gone.
 */
#include "ecs/coroutines/coroutine_manager.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ecs/coroutines/routine_extensions.hpp"
#include "ecs/ecs_exception.hpp"

namespace {

using namespace NuvakLib::Coroutines;
using Journal = std::vector<std::string>;

// Needs pauses + 1 steps to end: the last one resumes after the final yield and writes "end". The
// name is taken by value so that it lives in the coroutine frame, while the journal is held by
// reference and must outlive the routine.
base::Enumerator Plain(Journal& j, std::string name, int pauses) {
  for (int i = 0; i < pauses; ++i) {
    j.push_back(name + std::to_string(i));
    co_yield i;
  }
  j.push_back(name + "end");
}

// Yields another routine instead of a plain value, so "leave" is written only once the inner one
// has ended. Depth 2 gives three levels, the deepest of which pauses on nullptr.
base::Enumerator Nesting(Journal& j, int depth) {
  j.push_back("enter" + std::to_string(depth));
  if (depth > 0)
    co_yield Nesting(j, depth - 1);
  else
    co_yield nullptr;
  j.push_back("leave" + std::to_string(depth));
}

TEST(CoroutineManager, APlainYieldLastsOneTickAndAnEndedRoutineIsRemoved) {
  Journal j;
  CoroutineManager m;
  auto r = m.StartCoroutine(Plain(j, "p", 3));
  EXPECT_TRUE(j.empty());  // starting does not step
  for (int tick = 1; tick <= 3; ++tick) {
    m.Update();
    EXPECT_EQ(m.Count(), 1) << tick;
  }
  m.Update();
  EXPECT_EQ(j, (Journal{"p0", "p1", "p2", "pend"}));
  EXPECT_EQ(m.Count(), 0);
  EXPECT_FALSE(m.Running());
  EXPECT_FALSE(RoutineExtensions::IsRunning(r));
  // Stopping a routine that has already ended has no effect, and the extra Update leaves the
  // journal at four entries.
  RoutineExtensions::Stop(r);
  m.Update();
  EXPECT_EQ(j.size(), 4u);
}

TEST(CoroutineManager, OnlyTheInnermostOfNestedRoutinesStepsAndEndsUnwindInOneTick) {
  Journal j;
  CoroutineManager m;
  m.StartCoroutine(Nesting(j, 2));
  m.Update();
  EXPECT_EQ(j, (Journal{"enter2"}));
  m.Update();
  EXPECT_EQ(j, (Journal{"enter2", "enter1"}));
  m.Update();
  EXPECT_EQ(j, (Journal{"enter2", "enter1", "enter0"}));
  m.Update();  // the innermost ends, then the middle, then the outer, all in this tick
  EXPECT_EQ(j, (Journal{"enter2", "enter1", "enter0", "leave0", "leave1", "leave2"}));
  EXPECT_EQ(m.Count(), 0);
}

TEST(CoroutineManager, ARoutineStartedDuringATickStepsLaterInThatTick) {
  Journal j;
  CoroutineManager m;
  // The lambda takes its data as parameters, not captures: parameters are kept in the coroutine
  // frame, whereas the closure is a temporary that is gone before the first step.
  m.StartCoroutine([](Journal& journal, CoroutineManager& manager) -> base::Enumerator {
    journal.push_back("starter");
    manager.StartCoroutine(Plain(journal, "child", 1));
    co_yield nullptr;
  }(j, m));
  m.Update();
  EXPECT_EQ(j, (Journal{"starter", "child0"}));
}

TEST(CoroutineManager, StopRemovesWithoutRunningAndIsRefusedInsideATick) {
  Journal j;
  CoroutineManager m;
  auto a = m.StartCoroutine(Plain(j, "a", 5));
  auto b = m.StartCoroutine(Plain(j, "b", 5));
  m.Update();
  m.StopCoroutine(a);
  EXPECT_FALSE(RoutineExtensions::IsRunning(a));
  EXPECT_TRUE(RoutineExtensions::IsRunning(b));
  m.Update();
  EXPECT_EQ(j, (Journal{"a0", "b0", "b1"}));
  m.StartCoroutine([](CoroutineManager& manager, std::shared_ptr<Routine> other) -> base::Enumerator {
    manager.StopCoroutine(other);
    co_yield nullptr;
  }(m, b));
  // The refusal leaves the routine body as an exception and passes through Update to the caller; b
  // is left running.
  EXPECT_THROW(m.Update(), Nuvak::Ecs::EcsException);
  EXPECT_TRUE(RoutineExtensions::IsRunning(b));
  m.StopAll();
  EXPECT_EQ(m.Count(), 0);
  EXPECT_FALSE(RoutineExtensions::IsRunning(b));
}

TEST(CoroutineManager, AFailingStepEndsTheTickAndItsRoutineIsNeverResumed) {
  Journal j;
  CoroutineManager m;
  m.StartCoroutine([](Journal& journal) -> base::Enumerator {
    journal.push_back("before");
    co_yield nullptr;
    throw std::runtime_error("step failed");
  }(j));
  m.StartCoroutine(Plain(j, "next", 3));
  m.Update();
  EXPECT_THROW(m.Update(), std::runtime_error);
  EXPECT_EQ(j, (Journal{"before", "next0"}));
  // The throw ends the second tick before "next" gets its turn, and the failed routine is still
  // counted. The third tick drops it and steps "next" to "next1".
  EXPECT_EQ(m.Count(), 2);
  m.Update();
  EXPECT_EQ(m.Count(), 1);
  EXPECT_EQ(j.back(), "next1");
}

TEST(CoroutineManager, HandlesOutliveTheirManager) {
  Journal j;
  std::shared_ptr<Routine> r;
  {
    CoroutineManager m;
    r = m.StartCoroutine(Plain(j, "x", 2));
  }
  EXPECT_FALSE(RoutineExtensions::IsRunning(r));
  RoutineExtensions::Stop(r);
  // The handle keeps the Routine object alive, but its enumerator can no longer be reset.
  EXPECT_THROW(r->routine.reset(), std::logic_error);
}

}  // namespace
