/*
 * Tests the frame loop: the order of phases, hooks that are added and removed, the number of fixed
 * steps per frame, scaled time, and when run() stops. Hooks and scripts write to the same log, so
 * one comparison covers both. The fixture collects hook ids in registration order; tests index
 * into that list, and teardown removes the hooks before the engine itself is torn down.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/destroy.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/player.hpp"
#include "platform/core/time.hpp"
#include "platform/core/wait.hpp"
#include "platform/testkit/engine_test.hpp"
#include "trace_script.hpp"

namespace plat {
namespace {

using test::trace;
using Lines = std::vector<std::string>;

class PlayerTest : public testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    trace().clear();
  }
  void TearDown() override {
    // Some tests have already removed a hook and left its id in the list, so removeHook() has to
    // accept an id that is no longer registered.
    for (auto id : hooks_) Player::removeHook(id);
    EngineTest::TearDown();
  }
  void hook(PlayerPhase phase, std::string label, int order = 0) {
    // The label is captured by value because the parameter is gone by the time the hook runs.
    hooks_.push_back(Player::addHook(
        phase, [label] { trace().push_back(label); }, order));
  }
  std::vector<Player::HookId> hooks_;
};

TEST_F(PlayerTest, OneFrameRunsThePhasesInOrder) {
  struct Full : test::TraceScript {
    static base::Enumerator routines() {
      // One turn spans one frame: the null yield resumes after the updates, and the second yield
      // resumes after the GUI calls of that same frame.
      for (;;) {
        co_yield nullptr;
        trace().push_back("routine");
        co_yield WaitEndOfFrame{};
        trace().push_back("endOfFrameRoutine");
      }
    }
    base::Enumerator start() override {
      record("start");
      return routines();
    }
    void onDestroy() override { record("onDestroy"); }
  };
  hook(PlayerPhase::FrameStart, "frameStart");
  hook(PlayerPhase::Input, "input");
  hook(PlayerPhase::FixedStep, "fixedHook");
  hook(PlayerPhase::Animation, "animation");
  hook(PlayerPhase::Layout, "layout");
  hook(PlayerPhase::Gui, "gui");
  hook(PlayerPhase::FrameEnd, "frameEnd");
  auto& s = GameObject::create("S").addComponent<Full>();
  s.label = "s";
  frame(0.02f);  // start; the routine's first resume is next frame
  trace().clear();
  // Queued before the measured frame, so the object still gets all its calls; onDisable and
  // onDestroy follow the end-of-frame routine but precede the FrameEnd hooks.
  destroy(s.gameObject());
  frame(0.02f);
  EXPECT_EQ(trace(), (Lines{"frameStart", "input", "s:fixedUpdate", "fixedHook", "s:update", "routine",
                            "animation", "s:lateUpdate", "layout", "s:onGui", "gui", "endOfFrameRoutine",
                            "s:onDisable", "s:onDestroy", "frameEnd"}));
}

TEST_F(PlayerTest, GuiCallHooksEncloseEachOnGuiCallAlsoWhenItThrows) {
  struct Drawer : Script {
    bool fail = false;
    void onGui() override {
      // Logged before the throw, so the trace shows that the failing call was entered.
      trace().push_back(name() + ":onGui");
      if (fail) throw std::runtime_error("broken panel");
    }
  };
  Player::setGuiCallHooks(
      {[](Script& s) { trace().push_back("begin " + s.name()); }, [] { trace().push_back("end"); }});
  auto& a = GameObject::create("A").addComponent<Drawer>();
  GameObject::create("B").addComponent<Drawer>();
  a.fail = true;
  frames(1);
  trace().clear();
  frames(1);
  // These hooks are not in hooks_, so teardown would not remove them; they are cleared before the
  // checks.
  Player::setGuiCallHooks({});
  EXPECT_EQ(trace(), (Lines{"begin A", "A:onGui", "end", "begin B", "B:onGui", "end"}));
  EXPECT_TRUE(log().contains("broken panel"));
}

TEST_F(PlayerTest, HooksRunByOrderThenRegistration) {
  // Lower orders run first. b and c share order 5, so b precedes c because it was registered
  // earlier.
  hook(PlayerPhase::Input, "b", 5);
  hook(PlayerPhase::Input, "a", -5);
  hook(PlayerPhase::Input, "c", 5);
  frames(1);
  EXPECT_EQ(trace(), (Lines{"a", "b", "c"}));
  Player::removeHook(hooks_[0]);
  trace().clear();
  frames(1);
  EXPECT_EQ(trace(), (Lines{"a", "c"}));
}

TEST_F(PlayerTest, HooksChangedDuringTheirPhaseNeitherRepeatNorSkipOthers) {
  hook(PlayerPhase::FrameStart, "gone", -10);
  Player::removeHook(hooks_.back());
  bool added = false;
  hooks_.push_back(Player::addHook(PlayerPhase::FrameStart, [&] {
    trace().push_back("adder");
    if (added) return;
    added = true;
    hook(PlayerPhase::FrameStart, "early", -20);
    hook(PlayerPhase::FrameStart, "late", 20);
    // "gone" has index 0, this hook 1 and "later" 2. "early" and "late" were just appended at 4
    // and 5, which leaves index 3 in place.
    Player::removeHook(hooks_[3]);  // "removed", registered below
  }));
  hook(PlayerPhase::FrameStart, "later", 10);
  hook(PlayerPhase::FrameStart, "removed", 15);
  frames(1);
  // "early" sorts ahead of the running hook. Inserting it into the list being walked would shift
  // the positions and could run "adder" twice. The removal, by contrast, applies at once, since
  // "removed" had not yet had its turn.
  EXPECT_EQ(trace(), (Lines{"adder", "later"})) << "hooks added in the phase wait for the next frame";
  trace().clear();
  frames(1);
  EXPECT_EQ(trace(), (Lines{"early", "adder", "later", "late"}));
}

TEST_F(PlayerTest, FixedStepsFollowTheAccumulator) {
  struct Counter : Script {
    int fixed = 0;
    float seenDelta = 0.0f;
    void fixedUpdate() override {
      ++fixed;
      seenDelta = Time::deltaTime();
    }
  };
  auto& c = GameObject::create("C").addComponent<Counter>();
  frame(0.02f);  // runs start; one step
  ASSERT_EQ(c.fixed, 1);
  struct Case {
    float frameTime;
    float timeScale;
    std::vector<int> stepsPerFrame;
  };
  // The step is 0.02 s. A frame of 0.05 leaves 0.01 after two steps, so the next has 0.06 and
  // takes three. A one-second frame adds 0.333: 16 steps leave 0.013, and the following 0.347
  // gives 17.
  const Case cases[] = {
      {0.05f, 1.0f, {2, 3, 2, 3}},                          // 2.5 steps a frame on average
      {0.01f, 1.0f, {0, 1, 0, 1}}, {0.05f, 0.0f, {0, 0}},   // paused: no fixed steps
      {0.04f, 0.5f, {1, 1, 1}},    {1.0f, 1.0f, {16, 17}},  // a frame adds at most 1/3 s
  };
  // The cases share one running accumulator. After a case, 1 ms frames run until game time is
  // within 0.0001 s of steps times 0.02, so that the next case starts with almost no remainder.
  for (const Case& k : cases) {
    Time::setTimeScale(k.timeScale);
    for (std::size_t i = 0; i < k.stepsPerFrame.size(); ++i) {
      int before = c.fixed;
      frame(k.frameTime);
      EXPECT_EQ(c.fixed - before, k.stepsPerFrame[i]) << "frame time " << k.frameTime << ", frame " << i;
    }
    // Realign the accumulator for the next case.
    Time::setTimeScale(1.0f);
    while (Time::time() - static_cast<float>(c.fixed) * 0.02f > 1e-4f) frame(0.001f);
  }
  EXPECT_FLOAT_EQ(c.seenDelta, 0.02f) << "deltaTime inside a fixed update is the fixed step";
}

TEST_F(PlayerTest, TimeAdvancesScaledAndUnscaled) {
  Time::setTimeScale(2.0f);
  frame(0.1f);
  EXPECT_EQ(Time::frameCount(), 1);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.2f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
  EXPECT_FLOAT_EQ(Time::time(), 0.2f);
  EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.1f);
  frame(1.0f);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 2.0f / 3.0f) << "clamped to the maximum delta before scaling";
  // The cap of 1/3 s affects scaled time alone; the unscaled delta reports the full second.
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f);
  Time::setTimeScale(-1.0f);
  // A negative scale is refused with a log line, and the earlier value of 2 stays.
  EXPECT_EQ(Time::timeScale(), 2.0f);
  EXPECT_TRUE(log().contains("setTimeScale"));
  Player::resetForTests();
  frames(1);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 60.0f) << "headless frames are virtual 1/60 s";
}

TEST_F(PlayerTest, RunStopsWhenTheConditionHolds) {
  // The condition is tested after a frame has run, and the result is the number of frames run by
  // this call: the second run() gives 3 although frameCount() has already passed 7.
  EXPECT_EQ(Player::run(100, [] { return Time::frameCount() == 7; }), 7);
  EXPECT_EQ(Player::run(3), 3);
}

}  // namespace
}  // namespace plat
