/*
 * Checks in which frame, and where within it, a routine resumes for the different kinds of yield,
 * and what stops or frees it. The coroutines append lines such as "step1@1" to a list, where the
 * number after @ is the frame count. startRoutine() runs a routine up to its first yield before
 * returning, and the script it is called on owns the routine from then on. The coroutines hold
 * plain pointers to the output lists, which must stay alive as long as the routines can run.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/async_operation.hpp"
#include "platform/core/destroy.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"
#include "platform/core/wait.hpp"
#include "platform/testkit/engine_test.hpp"
#include "trace_script.hpp"

namespace plat {
namespace {

using test::trace;
using Lines = std::vector<std::string>;

class Runner : public test::TraceScript {
 public:
  using TraceScript::record;
};

// Replays a list of yields, logging a line before each and one at the end, so two yields give
// step0, step1 and end. The wait types differ, hence std::any and the dispatch on type; a type not
// listed here yields nothing and falls through to the next step. The vector is taken by value
// because it has to survive suspension.
base::Enumerator steps(Lines* out, std::vector<std::any> yields) {
  for (std::size_t i = 0; i < yields.size(); ++i) {
    out->push_back("step" + std::to_string(i) + "@" + std::to_string(Time::frameCount()));
    if (yields[i].type() == typeid(std::nullptr_t))
      co_yield nullptr;
    else if (yields[i].type() == typeid(WaitSeconds))
      co_yield std::any_cast<WaitSeconds>(yields[i]);
    else if (yields[i].type() == typeid(WaitRealSeconds))
      co_yield std::any_cast<WaitRealSeconds>(yields[i]);
    else if (yields[i].type() == typeid(WaitEndOfFrame))
      co_yield WaitEndOfFrame{};
  }
  out->push_back("end@" + std::to_string(Time::frameCount()));
}

base::Enumerator waitThenNest(WaitUntil until, std::shared_ptr<AsyncOperation> op, Lines* out) {
  co_yield std::move(until);
  out->push_back("flag@" + std::to_string(Time::frameCount()));
  co_yield op;
  out->push_back("op@" + std::to_string(Time::frameCount()));
  // (A braced temporary inside co_yield trips GCC 12.)
  std::vector<std::any> once(1, std::any(nullptr));
  co_yield steps(out, std::move(once));
  out->push_back("after@" + std::to_string(Time::frameCount()));
}

// Yields the handle of a routine that is already running, unlike the nested enumerator above,
// which starts when it is yielded.
base::Enumerator waitFor(Routine r, Lines* out) {
  co_yield r;
  out->push_back("done@" + std::to_string(Time::frameCount()));
}

class RoutineTest : public testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    trace().clear();
    // Far longer than the time these tests simulate, which keeps fixed updates out of the log.
    Time::setFixedDeltaTime(1.0f);
    runner_ = &GameObject::create("R").addComponent<Runner>();
    runner_->label = "r";
    // The Runner woke on being added, before it had its label; those lines are dropped.
    trace().clear();
  }
  Runner* runner_ = nullptr;
  Lines out_;
};

TEST_F(RoutineTest, RunsAtOnceThenOnceAFrameForNull) {
  runner_->startRoutine(steps(&out_, {nullptr, nullptr}));
  EXPECT_EQ(out_, (Lines{"step0@0"}));
  frames(1);
  EXPECT_EQ(out_, (Lines{"step0@0", "step1@1"}));
  frames(1);
  EXPECT_EQ(out_, (Lines{"step0@0", "step1@1", "end@2"}));
}

TEST_F(RoutineTest, NullYieldedDuringUpdateResumesNextFrameAfterUpdates) {
  struct Starter : Runner {
    bool once = false;
    void update() override {
      record("update");
      if (once) return;
      once = true;
      startRoutine(marker());
    }
    static base::Enumerator marker() {
      co_yield nullptr;
      trace().push_back("routine@" + std::to_string(Time::frameCount()));
    }
  };
  auto& s = GameObject::create("S").addComponent<Starter>();
  s.label = "s";
  frames(3);
  EXPECT_EQ(test::traced("s:update").size(), 3u);
  Lines order = test::traced("@");
  // The script first updates in frame 1. A null yielded there waits for frame 2, although the
  // resume point of frame 1 is still to come.
  EXPECT_EQ(order, (Lines{"routine@2"}));
  // Within frame 2 it comes after that frame's update and before its late update.
  auto& t = trace();
  auto routineAt = std::find(t.begin(), t.end(), "routine@2") - t.begin();
  // The fixture's runner woke before s, so s updates last, and "r:lateUpdate" is the first line
  // after the routine.
  EXPECT_EQ(t[static_cast<std::size_t>(routineAt - 1)], "s:update");
  EXPECT_EQ(t[static_cast<std::size_t>(routineAt + 1)], "r:lateUpdate");
}

TEST_F(RoutineTest, TimedWaitsUseScaledOrUnscaledTime) {
  Time::setTimeScale(0.5f);
  Lines scaled, real;
  runner_->startRoutine(steps(&scaled, {WaitSeconds{0.5f}}));
  runner_->startRoutine(steps(&real, {WaitRealSeconds{0.5f}}));
  int frame = 0;
  // The limit of 100 keeps the loop from hanging if the routine never ends.
  while (scaled.size() < 2 && frame < 100) {
    // The local counter hides the fixture's frame(), hence the explicit this.
    this->frame(0.1f);
    ++frame;
  }
  EXPECT_EQ(frame, 10) << "0.5 s of scaled time at scale 0.5 takes ten 0.1 s frames";
  EXPECT_EQ(real.back(), "end@5");
}

TEST_F(RoutineTest, EndOfFrameResumesAfterGuiInTheSameFrame) {
  struct Gui : Runner {
    void onGui() override { record("onGui"); }
    static base::Enumerator waitEnd() {
      co_yield WaitEndOfFrame{};
      trace().push_back("endOfFrame");
    }
    void update() override {
      record("update");
      if (!started_) startRoutine(waitEnd());
      started_ = true;
    }
    bool started_ = false;
  };
  auto& g = GameObject::create("G").addComponent<Gui>();
  g.label = "g";
  frames(1);
  Lines t = trace();
  auto gui = std::find(t.begin(), t.end(), "g:onGui");
  ASSERT_NE(gui, t.end());
  ASSERT_NE(gui + 1, t.end());
  // The fixture's runner woke first and gets its GUI call first, so g's is the last one before the
  // end-of-frame routines.
  EXPECT_EQ(*(gui + 1), "endOfFrame");
}

TEST_F(RoutineTest, WaitUntilAsyncAndNested) {
  bool flag = false;
  auto op = std::make_shared<AsyncOperation>();
  runner_->startRoutine(waitThenNest(WaitUntil{[&flag] { return flag; }}, op, &out_));
  frames(2);
  EXPECT_TRUE(out_.empty());
  // Set between frames; the condition is polled, so the routine notices it in frame 3.
  flag = true;
  frames(1);
  EXPECT_EQ(out_, (Lines{"flag@3"}));
  // Progress alone does not finish the operation: nothing is logged in frame 4, and the routine
  // goes on in frame 5, after complete().
  op->setProgress(0.9f);
  frames(1);
  op->complete();
  frames(1);
  // The nested routine starts at once; its end resumes the parent at once.
  EXPECT_EQ(out_, (Lines{"flag@3", "op@5", "step0@5"}));
  frames(1);
  EXPECT_EQ(out_, (Lines{"flag@3", "op@5", "step0@5", "end@6", "after@6"}));
}

TEST_F(RoutineTest, WaitingForAStartedRoutine) {
  Lines inner;
  Routine r = runner_->startRoutine(steps(&inner, {nullptr, nullptr}));
  runner_->startRoutine(waitFor(r, &out_));
  frames(3);
  EXPECT_EQ(inner.back(), "end@2");
  EXPECT_EQ(out_, (Lines{"done@2"})) << "resumed in the phase in which the awaited one ended";
}

TEST_F(RoutineTest, StopsOnDeactivateAndDestroyNotOnDisable) {
  Lines a, b, c;
  runner_->startRoutine(steps(&a, {nullptr, nullptr, nullptr}));
  runner_->setEnabled(false);
  frames(1);
  EXPECT_EQ(a.size(), 2u) << "a disabled script's routines go on";
  runner_->setEnabled(true);
  runner_->gameObject().setActive(false);
  frames(1);
  runner_->gameObject().setActive(true);
  frames(1);
  EXPECT_EQ(a.size(), 2u) << "deactivation stopped it for good";

  runner_->startRoutine(steps(&b, {nullptr, nullptr}));
  // The destroy is queued in frame 3 and carried out at the end of frame 4, so step1 still runs
  // and "end@5" never comes.
  destroy(runner_->gameObject());
  frames(2);
  EXPECT_EQ(b, (Lines{"step0@3", "step1@4"})) << "runs until the destroy at the end of the frame";

  auto& idle = GameObject::create("Idle").addComponent<Runner>();
  idle.gameObject().setActive(false);
  // On an inactive object the result tests false and the body does not run even to its first
  // yield.
  EXPECT_FALSE(idle.startRoutine(steps(&c, {nullptr})));
  EXPECT_TRUE(c.empty());
  EXPECT_TRUE(log().contains("not active"));
}

struct Guard {
  bool* released;
  ~Guard() { *released = true; }
};

base::Enumerator holdGuard(bool* released) {
  // Lives in the coroutine's frame. The loop below never ends by itself, so the flag can turn true
  // only when that frame is destroyed.
  Guard guard{released};
  for (;;) co_yield nullptr;
}

TEST_F(RoutineTest, DestroyingTheOwnerFreesItsRoutinesAtOnce) {
  bool released = false;
  runner_->startRoutine(holdGuard(&released));
  frames(1);
  EXPECT_FALSE(released);
  destroyImmediate(runner_->gameObject());
  EXPECT_TRUE(released);
}

TEST_F(RoutineTest, StopOneOrAll) {
  Lines a, b;
  Routine ra = runner_->startRoutine(steps(&a, {nullptr, nullptr}));
  runner_->startRoutine(steps(&b, {nullptr, nullptr}));
  // Stopped before its first resume, a keeps the single line written by startRoutine(), while b
  // gains its second.
  runner_->stopRoutine(ra);
  frames(1);
  EXPECT_EQ(a.size(), 1u);
  EXPECT_EQ(b.size(), 2u);
  runner_->stopAllRoutines();
  frames(2);
  EXPECT_EQ(b.size(), 2u);
}

TEST_F(RoutineTest, StartMayReturnARoutineAndFailuresAreLogged) {
  struct Starting : Script {
    Lines* out = nullptr;
    base::Enumerator start() override { return run(out); }
    static base::Enumerator run(Lines* out) {
      out->push_back("start@" + std::to_string(Time::frameCount()));
      co_yield nullptr;
      throw std::runtime_error("broken");
    }
  };
  // Setting out after the script has woken is early enough, because start() does not run before
  // the next frame.
  GameObject::create("S").addComponent<Starting>().out = &out_;
  // The first frame runs start() up to the yield; the second resumes the routine, which then
  // throws.
  frames(2);
  EXPECT_EQ(out_, (Lines{"start@1"}));
  EXPECT_TRUE(log().contains("failed: broken"));
}

}  // namespace
}  // namespace plat
