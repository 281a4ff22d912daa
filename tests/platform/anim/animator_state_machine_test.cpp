/*
 * Steps an AnimatorStateMachine by hand and checks which state a layer is in and at what
 * normalized time. The fixture hands the machine a fresh controller before each test; a test then
 * sets parameters or calls play or crossFade, advances with frames() and reads currentState and
 * nextState. Parameters only matter at the next update, whereas play and crossFade act at once.
 * Expected times follow from the number of steps, so changing kFrame, a state's length or a fade's
 * duration shifts them.
 */
#include "platform/anim/animator_state_machine.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "platform/anim/string_to_hash.hpp"

namespace plat {
namespace {

using ParameterType = AnimatorController::ParameterType;
using ConditionMode = AnimatorController::ConditionMode;
using Transition = AnimatorController::Transition;

// Frame times that are exact in binary, so normalized times compare exactly.
constexpr float kFrame = 0.0625f;

// The destination is given by name, so a state can point to one that is added later, as idle does
// with fire. Duration is a fraction of the destination's length; the default of 0 completes the
// switch within the update that finds the conditions met.
Transition transitionTo(const char* destination, std::vector<AnimatorController::Condition> conditions = {},
                        float duration = 0.0f) {
  Transition t(destination);
  t.conditions = std::move(conditions);
  t.duration = duration;
  return t;
}

// Without conditions such a transition starts by itself once the source's normalized time reaches
// exitTime. Tests that also want a parameter to decide push a condition onto the result.
Transition exitTo(const char* destination, float exitTime, float duration) {
  Transition t(destination);
  t.hasExitTime = true;
  t.exitTime = exitTime;
  t.duration = duration;
  return t;
}

// A shooter's character: idle, a fire state that returns to idle by exit time,
// a pull loop held by a bool, a turn, and a trigger that fires from idle.
std::shared_ptr<AnimatorController> shooterController() {
  auto c = std::make_shared<AnimatorController>();
  c->addParameter("isPull", ParameterType::Bool);
  c->addParameter("shoot", ParameterType::Trigger);
  auto& layer = c->addLayer("Base Layer");
  // The layer starts in the state added first, so idle has to stay ahead of the others.
  auto& idle = layer.addState("Character_Idle", 1.0f, true);
  idle.transitions.push_back(transitionTo("Character_pullLoop", {{ConditionMode::If, "isPull"}}, 0.1f));
  idle.transitions.push_back(transitionTo("Character_fire", {{ConditionMode::If, "shoot"}}));
  auto& fire = layer.addState("Character_fire", 0.5f, false);
  fire.transitions.push_back(exitTo("Character_Idle", 1.0f, 0.2f));
  auto& pull = layer.addState("Character_pullLoop", 0.4f, true);
  pull.transitions.push_back(transitionTo("Character_Idle", {{ConditionMode::IfNot, "isPull"}}));
  layer.addState("Character_Turn", 1.0f, false);
  return c;
}

class AnimatorStateMachineTest : public ::testing::Test {
 protected:
  // Tests that need another controller call setController again, which replaces this one and
  // starts the new one in its first state.
  void SetUp() override { machine.setController(shooterController()); }
  // Advances in separate steps because transitions are decided per update: one long step would not
  // show on which frame a state changes.
  void frames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) machine.update(dt);
  }
  AnimatorStateInfo current() const { return machine.currentState(0); }

  AnimatorStateMachine machine;
  const int isPull = stringToHash("isPull");
  const int shoot = stringToHash("shoot");
};

TEST_F(AnimatorStateMachineTest, StartsInTheDefaultStateAtZero) {
  EXPECT_TRUE(current().isName("Character_Idle"));
  EXPECT_EQ(current().shortNameHash, stringToHash("Character_Idle"));
  EXPECT_EQ(current().normalizedTime, 0.0f);
  EXPECT_FALSE(machine.isInTransition(0));
}

TEST_F(AnimatorStateMachineTest, FireReturnsToIdleByExitTimeThroughACrossFade) {
  ASSERT_EQ(machine.play(stringToHash("Character_fire"), 0, 0.0f), AnimatorError::None);
  EXPECT_TRUE(current().isName("Character_fire"));

  frames(7);  // 7 x 0.0625 s of a 0.5 s state
  EXPECT_TRUE(current().isName("Character_fire"));
  EXPECT_EQ(current().normalizedTime, 0.875f);
  EXPECT_FALSE(machine.isInTransition(0));

  frames(1);  // exit time 1 reached: a 0.2 s fade into idle (0.2 x its 1 s length)
  EXPECT_TRUE(machine.isInTransition(0));
  EXPECT_TRUE(current().isName("Character_fire"));
  EXPECT_TRUE(machine.nextState(0).isName("Character_Idle"));

  frames(3);  // 0.1875 s into the fade: still fading, the source goes past 1
  EXPECT_TRUE(machine.isInTransition(0));
  // The source kept playing from 1: 0.1875 s of its 0.5 s length adds 0.375. Idle, 1 s long,
  // gained only 0.1875 in the same three steps.
  EXPECT_EQ(current().normalizedTime, 1.375f);
  EXPECT_EQ(machine.nextState(0).normalizedTime, 0.1875f);

  frames(1);
  EXPECT_FALSE(machine.isInTransition(0));
  EXPECT_TRUE(current().isName("Character_Idle"));
  // Idle's time counts from the start of the fade, so four steps give 0.25; the 0.05 s beyond the
  // 0.2 s fade is kept.
  EXPECT_EQ(current().normalizedTime, 0.25f);
}

TEST_F(AnimatorStateMachineTest, TimePastTheExitPointIsCarriedIntoTheFade) {
  machine.play(stringToHash("Character_fire"), 0, 0.0f);
  frames(3, 0.1875f);  // 0.375, 0.75, 1.125: exit at 1.0, 0.0625 s before the end of the step
  ASSERT_TRUE(machine.isInTransition(0));
  // The source ended at 1.125, which is 0.125 of a 0.5 s state past the exit point, so idle begins
  // the fade 0.0625 s in.
  EXPECT_EQ(machine.nextState(0).normalizedTime, 0.0625f);
  frames(1, 0.1875f);  // 0.25 s of a 0.2 s fade
  EXPECT_TRUE(current().isName("Character_Idle"));
  EXPECT_EQ(current().normalizedTime, 0.25f);
}

TEST_F(AnimatorStateMachineTest, LoopingPullStateHeldByABoolGrowsPastOne) {
  machine.setBool(isPull, true);
  frames(1);  // condition met: a 0.04 s fade (0.1 x 0.4 s)
  EXPECT_TRUE(machine.isInTransition(0));
  // One step of 0.0625 s outlasts the 0.04 s fade, so the pull state is already current here.
  frames(1);
  ASSERT_TRUE(current().isName("Character_pullLoop"));
  EXPECT_TRUE(current().loop);
  // The step that met the condition added no time to the destination; the second one gives 0.0625
  // / 0.4 = 0.15625.
  EXPECT_EQ(current().normalizedTime, 0.15625f);

  frames(20);  // 20 x 0.0625 / 0.4 more
  EXPECT_TRUE(current().isName("Character_pullLoop"));
  // 1.25 s / 0.4 s adds 3.125 to 0.15625. A looping state's time is not wrapped: the whole part
  // counts finished passes.
  EXPECT_EQ(current().normalizedTime, 3.28125f);
  EXPECT_TRUE(machine.getBool(isPull));  // bools stay until changed

  machine.setBool(isPull, false);
  // The way back has no duration, so a single update is enough to leave.
  frames(1);
  EXPECT_TRUE(current().isName("Character_Idle"));
}

TEST_F(AnimatorStateMachineTest, ATriggerIsConsumedByTheTransitionThatUsesIt) {
  machine.setTrigger(shoot);
  frames(1);
  EXPECT_TRUE(current().isName("Character_fire"));

  // Eight steps finish the 0.5 s state and four more outlast the 0.2 s fade.
  frames(12);  // fire ends and fades back to idle
  ASSERT_TRUE(current().isName("Character_Idle"));
  // Were the trigger still set, idle would start fire on the first of these steps, and the 0.5 s
  // state would still be playing after the fourth.
  frames(4);
  EXPECT_TRUE(current().isName("Character_Idle")) << "the trigger fired twice";
}

TEST_F(AnimatorStateMachineTest, ATriggerNobodyUsesStaysSet) {
  machine.play(stringToHash("Character_fire"), 0, 0.0f);
  machine.setTrigger(shoot);  // fire has no transition testing it
  frames(12);                 // back in idle after the fade ...
  ASSERT_TRUE(current().isName("Character_Idle"));
  frames(1);  // ... which tests the trigger at its next advance
  EXPECT_TRUE(current().isName("Character_fire"));

  // Playing the state that is already current with an explicit time restarts it, so the step count
  // begins again from 0.
  machine.play(stringToHash("Character_fire"), 0, 0.0f);
  machine.setTrigger(shoot);
  machine.resetTrigger(shoot);
  // One step more than the twelve needed to reach idle, so idle has tested the trigger once and
  // found it cleared.
  frames(13);
  EXPECT_TRUE(current().isName("Character_Idle"));
}

TEST_F(AnimatorStateMachineTest, CrossFadeKeepsTheSourceCurrentUntilTheFadeEnds) {
  ASSERT_EQ(machine.crossFade(stringToHash("Character_Turn"), 0.25f, 0, 0.0f), AnimatorError::None);
  EXPECT_TRUE(machine.isInTransition(0));
  frames(3);  // 0.1875 s of 0.25 s
  EXPECT_TRUE(current().isName("Character_Idle"));
  EXPECT_EQ(current().normalizedTime, 0.1875f);
  EXPECT_TRUE(machine.nextState(0).isName("Character_Turn"));
  // The fourth step brings the fade to exactly 0.25 s; reaching the duration ends it, passing it
  // is not required.
  frames(1);
  EXPECT_FALSE(machine.isInTransition(0));
  EXPECT_TRUE(current().isName("Character_Turn"));
  EXPECT_EQ(current().normalizedTime, 0.25f);
}

TEST_F(AnimatorStateMachineTest, CrossFadeWithoutDurationOrWithAnOffset) {
  // A fade of no length switches inside the call, without an update, and the last argument is the
  // normalized time the new state starts at.
  machine.crossFade(stringToHash("Character_Turn"), 0.0f, 0, 0.5f);
  EXPECT_FALSE(machine.isInTransition(0));
  EXPECT_TRUE(current().isName("Character_Turn"));
  EXPECT_EQ(current().normalizedTime, 0.5f);

  machine.crossFade(stringToHash("Character_fire"), 0.5f, 0, 0.25f);  // 0.25 s fade into a 0.5 s state
  frames(4);
  EXPECT_TRUE(current().isName("Character_fire"));
  // Four steps are 0.25 s, half of the 0.5 s state, on top of the 0.25 offset.
  EXPECT_EQ(current().normalizedTime, 0.75f);
}

TEST_F(AnimatorStateMachineTest, PlayFromANormalizedTimeAndCarryingOn) {
  const int turn = stringToHash("Character_Turn");
  machine.play(turn, 0, 0.5f);
  EXPECT_EQ(current().normalizedTime, 0.5f);
  frames(2);
  // Negative infinity means no start time was asked for: the current state keeps its 0.5 + 2 x
  // 0.0625, while a different state starts at 0.
  machine.play(turn, 0, -std::numeric_limits<float>::infinity());  // already current: carries on
  EXPECT_EQ(current().normalizedTime, 0.625f);
  machine.play(stringToHash("Character_fire"), 0, -std::numeric_limits<float>::infinity());
  EXPECT_EQ(current().normalizedTime, 0.0f);

  machine.crossFade(turn, 0.5f, 0, 0.0f);
  machine.play(turn, 0, 0.0f);  // play cancels a fade
  EXPECT_FALSE(machine.isInTransition(0));
  EXPECT_TRUE(current().isName("Character_Turn"));
}

TEST_F(AnimatorStateMachineTest, ExitTimeBelowOneOnALoopGetsOneChancePerPass) {
  auto c = std::make_shared<AnimatorController>();
  c->addParameter("stop", ParameterType::Bool);
  auto& layer = c->addLayer("Base Layer");
  auto& swing = layer.addState("Arrow", 1.0f, true);
  Transition t = exitTo("Still", 0.5f, 0.0f);
  t.conditions.push_back({ConditionMode::If, "stop"});
  swing.transitions.push_back(t);
  layer.addState("Still", 1.0f, false);
  machine.setController(c);

  frames(11);  // 0.6875: past 0.5 with the bool still false
  machine.setBool(stringToHash("stop"), true);
  frames(12);  // up to 1.4375: the next chance is at 1.5
  EXPECT_TRUE(current().isName("Arrow"));
  // This step lands exactly on 1.5, so no time is left over and the next state starts at 0.
  frames(1);
  EXPECT_TRUE(current().isName("Still"));
  EXPECT_EQ(current().normalizedTime, 0.0f);
}

TEST_F(AnimatorStateMachineTest, ExitTimeOnANonLoopingStateWaitsForItsCondition) {
  auto c = std::make_shared<AnimatorController>();
  c->addParameter("go", ParameterType::Bool);
  auto& layer = c->addLayer("Base Layer");
  auto& once = layer.addState("Once", 1.0f, false);
  Transition t = exitTo("Next", 0.5f, 0.0f);
  t.conditions.push_back({ConditionMode::If, "go"});
  once.transitions.push_back(t);
  layer.addState("Next", 1.0f, false);
  machine.setController(c);

  frames(24);  // 1.5, long past the exit time
  EXPECT_TRUE(current().isName("Once"));
  machine.setBool(stringToHash("go"), true);
  // A state that does not loop has no later pass to wait for, so its condition is still tested at
  // 1.5, after the exit time of 0.5.
  frames(1);
  EXPECT_TRUE(current().isName("Next"));
}

TEST_F(AnimatorStateMachineTest, ErrorsAreReportedAndChangeNothing) {
  struct Case {
    AnimatorError got;
    AnimatorError expected;
  };
  // The calls run in order while the array is built, all on one machine, before any result is
  // compared.
  const Case cases[] = {
      {machine.play(stringToHash("Nope"), 0, 0.0f), AnimatorError::NoState},
      {machine.play(stringToHash("Character_fire"), 1, 0.0f), AnimatorError::NoLayer},
      {machine.play(stringToHash("Character_fire"), -1, 0.0f), AnimatorError::NoLayer},
      {machine.crossFade(stringToHash("Nope"), 0.1f, 0, 0.0f), AnimatorError::NoState},
      {machine.setBool(stringToHash("nope"), true), AnimatorError::NoParameter},
      {machine.setBool(shoot, true), AnimatorError::WrongParameterType},
      {machine.setTrigger(isPull), AnimatorError::WrongParameterType},
      {machine.resetTrigger(stringToHash("nope")), AnimatorError::NoParameter},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
  EXPECT_TRUE(current().isName("Character_Idle"));
  EXPECT_FALSE(machine.isInTransition(0));
  // A failed call that had set the trigger after all would show only now, as idle would move to
  // fire in this step.
  frames(1);
  EXPECT_TRUE(current().isName("Character_Idle"));

  AnimatorError error = AnimatorError::None;
  // The value returned on an error is false, which looks like an unset bool; only the error
  // argument tells them apart.
  EXPECT_FALSE(machine.getBool(shoot, &error));
  EXPECT_EQ(error, AnimatorError::WrongParameterType);
  // For a layer that does not exist the state info comes back with hash 0.
  EXPECT_EQ(machine.currentState(3).shortNameHash, 0);

  AnimatorStateMachine empty;
  EXPECT_EQ(empty.play(stringToHash("Character_fire"), 0, 0.0f), AnimatorError::NoController);
  EXPECT_EQ(empty.setTrigger(shoot), AnimatorError::NoController);
  empty.update(kFrame);
  EXPECT_EQ(empty.currentState(0).shortNameHash, 0);
}

TEST_F(AnimatorStateMachineTest, LayersPlayIndependentlyAndShareParameters) {
  auto c = shooterController();
  auto& gun = c->addLayer("Gun");
  auto& gunIdle = gun.addState("Gun_Idle", 1.0f, true);
  gunIdle.transitions.push_back(transitionTo("Gun_pullLoop", {{ConditionMode::If, "isPull"}}));
  gun.addState("Gun_pullLoop", 0.5f, true);
  machine.setController(c);

  // Fire has no transition that tests isPull, so the shared bool moves only the second layer.
  machine.play(stringToHash("Character_fire"), 0, 0.0f);
  machine.setBool(isPull, true);
  frames(1);
  EXPECT_TRUE(machine.currentState(0).isName("Character_fire"));
  EXPECT_TRUE(machine.currentState(1).isName("Gun_pullLoop"));
}

}  // namespace
}  // namespace plat
