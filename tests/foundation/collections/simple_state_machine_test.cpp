/*
 * Drives a state machine whose transitions are looked up by the current state and an action.
 * States have to be added before transitions that start from them, and an any-state transition is
 * expanded over the states known at that moment. An action without a matching transition returns
 * false, while wrong setup throws FoundationException.
 */
#include "foundation/collections/simple_state_machine.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "foundation/foundation_exception.hpp"

namespace {

using NuvakLib::DataStructures::SimpleStateMachine;

enum class S { Idle, Run, Dead };
enum class A { Go, Stop, Die };

TEST(SimpleStateMachineTest, TransitionsRunTheirCallbackBeforeTheStateChanges) {
  SimpleStateMachine<S, A> m;
  m.AddState(S::Idle);
  m.AddState(S::Run);
  std::vector<std::pair<S, S>> calls;
  // Starts as Dead, a state this machine does not have, so reading Idle later proves that the
  // callback ran and that it ran before the switch to Run.
  S seenCurrent = S::Dead;
  m.AddTransition(S::Idle, S::Run, A::Go, [&](S from, S to) {
    calls.emplace_back(from, to);
    seenCurrent = m.CurrentState();
  });
  m.AddTransition(S::Run, S::Idle, A::Stop, nullptr);

  EXPECT_EQ(m.CurrentState(), S::Idle);
  EXPECT_FALSE(m.Action(A::Stop));  // no such transition from Idle: nothing happens
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(m.Action(A::Go));
  EXPECT_EQ(m.CurrentState(), S::Run);
  EXPECT_EQ(seenCurrent, S::Idle);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], std::make_pair(S::Idle, S::Run));
  EXPECT_TRUE(m.Action(A::Stop));
  EXPECT_EQ(m.CurrentState(), S::Idle);
}

TEST(SimpleStateMachineTest, FromAnyStateCoversOnlyStatesAlreadyAdded) {
  SimpleStateMachine<S, A> m;
  m.AddState(S::Idle);
  m.AddState(S::Dead);
  m.AddTransitionFromAnyState(S::Dead, A::Die, nullptr);
  m.AddState(S::Run);
  m.AddTransition(S::Idle, S::Run, A::Go, nullptr);
  EXPECT_TRUE(m.Action(A::Go));
  // The machine is in Run here, which has no Die transition, so the call reports false rather than
  // throwing.
  EXPECT_FALSE(m.Action(A::Die));  // Run was added after the any-state transition
  SimpleStateMachine<S, A> n;
  n.AddState(S::Idle);
  n.AddState(S::Dead);
  n.AddTransitionFromAnyState(S::Dead, A::Die, nullptr);
  EXPECT_TRUE(n.Action(A::Die));
  EXPECT_FALSE(n.Action(A::Die));  // not from Dead to itself
}

TEST(SimpleStateMachineTest, MisuseThrows) {
  SimpleStateMachine<S, A> m;
  EXPECT_THROW(m.Action(A::Go), NuvakLib::FoundationException);  // current state never added
  m.AddState(S::Idle);
  EXPECT_THROW(m.AddState(S::Idle), NuvakLib::FoundationException);
  // Run has not been added, so it cannot be the source of a transition.
  EXPECT_THROW(m.AddTransition(S::Run, S::Idle, A::Go, nullptr), NuvakLib::FoundationException);
  // A transition from a state to itself is accepted when it is added explicitly.
  m.AddTransition(S::Idle, S::Idle, A::Go, nullptr);
  EXPECT_THROW(m.AddTransition(S::Idle, S::Run, A::Go, nullptr), NuvakLib::FoundationException);
}

}  // namespace
