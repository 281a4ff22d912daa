// Timelines: time carried across steps, loops and ping-pong turns, callback
// order, the ends of empty and zero-length endless timelines, and a callback
// that ends the entity.

#include "bridge/tween/time_line.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/tween/kinds/call_back_tween.hpp"
#include "bridge/tween/kinds/follow_and_rotate_path_tween.hpp"
#include "bridge/tween/kinds/position_tween.hpp"
#include "bridge/tween/kinds/scale_tween.hpp"
#include "bridge/tween/kinds/wait_tween.hpp"
#include "tests/bridge/tween/tween_test.hpp"

namespace BridgeTest {
namespace {

using Easing::Linear;

// Moves along x alone and without easing, so the expected x is the start plus the share of the
// step's time that has passed.
std::shared_ptr<PositionTween> MoveX(float from, float to) {
  return std::make_shared<PositionTween>(Vector3(from, 0, 0), Vector3(to, 0, 0), &Linear);
}

class TimeLineTest : public TweenTest {
 protected:
  // The name is captured by value because the tween outlives this call. The tests then compare the
  // order in which the names were added.
  std::shared_ptr<CallBackTween> Record(std::string name) {
    return std::make_shared<CallBackTween>([this, name](Entity) { calls.push_back(name); });
  }
  float X(Entity e) { return TransformOf(e).localPosition().x; }

  std::vector<std::string> calls;
};

TEST_F(TimeLineTest, OvershootIsCarriedIntoTheNextStep) {
  const Entity e = Spawn();
  TimeLine line(true, LoopType::None, 0);
  line.AddTween(std::make_shared<ScaleTween>(Vector3::one(), Vector3(2, 2, 2), &Linear), 1.0f);
  line.AddTween(MoveX(0, 4), 1.0f);
  Entity handle = e;
  // The first step uses 1 s of the 1.5 s and ends at its full scale. The remaining 0.5 s goes into
  // the second step, half of the way from 0 to 4, so x is 2. Dropping the rest would leave x at 0.
  line.Update(handle, 1.5f, TransformOf(e));
  ExpectNear(Vector3(2, 2, 2), TransformOf(e).localScale());
  EXPECT_FLOAT_EQ(2.0f, X(e));
  // Half a second of the 2 s total is still to come.
  EXPECT_FALSE(line.Done());
  EXPECT_FLOAT_EQ(2.0f, line.totalDuration);
}

TEST_F(TimeLineTest, LoopCountsEndOrRepeatThePasses) {
  struct Case {
    int count;
    bool done;
    float x;  // the step runs x from 0 to 10
  };
  // The update covers 2.5 passes. With a count of 2 the timeline ends after 2 s, drops the rest
  // and keeps x at 10. Zero and negative counts mean endless, so the third pass stands halfway, at
  // 5.
  for (const Case c : {Case{2, true, 10.0f}, Case{0, false, 5.0f}, Case{-3, false, 5.0f}}) {
    SCOPED_TRACE(c.count);
    Entity e = Spawn();
    TimeLine line(true, LoopType::Loop, c.count);
    line.AddTween(MoveX(0, 10), 1.0f);
    line.Update(e, 2.5f, TransformOf(e));
    EXPECT_EQ(c.done, line.Done());
    EXPECT_FLOAT_EQ(c.x, X(e));
    // An endless timeline must not count down below zero, not even when it was given a negative
    // count.
    EXPECT_GE(line.loopCounter, 0);
  }
}

TEST_F(TimeLineTest, PingPongPlaysBackAndEndsAtTheStartPose) {
  Entity e = Spawn();
  // A count of 1 means one trip there and back, so two passes of 2 s, or 16 frames.
  TimeLine line(true, LoopType::PingPong, 1);
  line.AddTween(MoveX(0, 4), 1.0f);
  line.AddTween(MoveX(4, 6), 1.0f);
  // Frames of 0.25 s: forward over 2 s, backward over the next 2 s.
  const float expected[] = {1, 2, 3, 4, 4.5f, 5, 5.5f, 6, 5.5f, 5, 4.5f, 4, 3, 2, 1, 0};
  for (int frame = 0; frame < 16; ++frame) {
    SCOPED_TRACE(frame);
    line.Update(e, 0.25f, TransformOf(e));
    EXPECT_FLOAT_EQ(expected[frame], X(e));
    // The timeline is done in the very frame that reaches the start pose, not one update later.
    EXPECT_EQ(frame == 15, line.Done());
  }
}

TEST_F(TimeLineTest, EndMomentDoesNotDependOnTheFrameRate) {
  // Total 0.75 s, ping-pong twice: four passes, 3 s in all.
  for (const float frame : {0.125f, 0.375f, 1.0f, 3.0f}) {
    SCOPED_TRACE(frame);
    Entity e = Spawn();
    TimeLine line(true, LoopType::PingPong, 2);
    line.AddTween(MoveX(0, 1), 0.25f);
    line.AddTween(MoveX(1, 3), 0.5f);
    float elapsed = 0.0f;
    // The limit of 10 s keeps a timeline that never ends from hanging the test.
    while (!line.Done() && elapsed < 10.0f) {
      line.Update(e, frame, TransformOf(e));
      elapsed += frame;
    }
    EXPECT_TRUE(line.Done());
    EXPECT_GE(elapsed, 3.0f);
    // Together with the line above this pins the end to the first update that reaches 3 s, neither
    // earlier nor later.
    EXPECT_LT(elapsed - frame, 3.0f);
    EXPECT_FLOAT_EQ(0.0f, X(e));
  }
}

TEST_F(TimeLineTest, PingPongCallbacksFireAtTheEndsOfEachPassAndInsideOncePerPass) {
  Entity e = Spawn();
  TimeLine line(true, LoopType::PingPong, 1);
  line.AddTween(Record("A"), 0.0f);
  line.AddTween(MoveX(0, 1), 1.0f);
  line.AddTween(Record("B"), 0.0f);
  line.AddTween(MoveX(1, 2), 1.0f);
  line.AddTween(Record("C"), 0.0f);
  // Eight frames of 0.5 s cover both passes of 2 s.
  for (int frame = 0; frame < 8 && !line.Done(); ++frame) line.Update(e, 0.5f, TransformOf(e));
  EXPECT_TRUE(line.Done());
  // A fires at 0 s, B at 1 s and C at 2 s on the way out, then C at the turn, B at 3 s and A at 4
  // s. C appears twice because it ends one pass and begins the next, while B lies inside and fires
  // once a pass.
  EXPECT_EQ((std::vector<std::string>{"A", "B", "C", "C", "B", "A"}), calls);
}

TEST_F(TimeLineTest, TimelineWithoutStepsIsDoneAtItsFirstUpdate) {
  // A count of 0 makes a timeline with steps endless, but without steps there is nothing to
  // repeat, so it has to end all the same.
  for (const LoopType type : {LoopType::None, LoopType::Loop, LoopType::PingPong}) {
    for (const int count : {0, 1, 3}) {
      // Packs both loop variables into one number: the tens give the type, the units the count.
      SCOPED_TRACE(static_cast<int>(type) * 10 + count);
      Entity e = Spawn(Vector3(1, 2, 3));
      TimeLine line(true, type, count);
      line.Update(e, 0.1f, TransformOf(e));
      EXPECT_TRUE(line.Done());
      // No step wrote anything, so the pose stays as it was spawned.
      ExpectNear(Vector3(1, 2, 3), TransformOf(e).localPosition());
    }
  }
}

TEST_F(TimeLineTest, EndlessTimelineOfZeroDurationMakesOnePassPerUpdate) {
  struct Case {
    LoopType type;
    std::vector<std::string> afterTwoUpdates;
  };
  const Case cases[] = {
      {LoopType::Loop, {"A", "B", "A", "B"}},
      // Forward and turn, then the backward pass (B is entered after the turn's B).
      {LoopType::PingPong, {"A", "B", "B", "A"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // Both cases record into the same list, so the first one's names have to go.
    calls.clear();
    Entity e = Spawn();
    TimeLine line(true, c.type, 0);
    line.AddTween(Record("A"), 0.0f);
    line.AddTween(Record("B"), 0.0f);
    // The steps use up no time, so an update that looped until its time was spent would never
    // return. It has to stop after one pass instead.
    line.Update(e, 0.1f, TransformOf(e));
    line.Update(e, 0.1f, TransformOf(e));
    EXPECT_FALSE(line.Done());
    EXPECT_EQ(c.afterTwoUpdates, calls);
  }
}

TEST_F(TimeLineTest, CountedTimelineOfZeroDurationRunsAllItsPassesAtOnce) {
  Entity e = Spawn();
  TimeLine line(true, LoopType::Loop, 3);
  line.AddTween(Record("A"), 0.0f);
  // Even with no time to spend, all three passes run in this one update. The count bounds the
  // loop, so the limit of one pass for endless timelines is not needed here.
  line.Update(e, 0.0f, TransformOf(e));
  EXPECT_TRUE(line.Done());
  EXPECT_EQ((std::vector<std::string>{"A", "A", "A"}), calls);
}

TEST_F(TimeLineTest, CallbackThatEndsTheEntityStopsTheUpdate) {
  Entity e = Spawn();
  TimeLine line(true, LoopType::Loop, 0);
  // The entity ends in the middle of an update that still has steps to run and time to spend.
  line.AddTween(std::make_shared<CallBackTween>([](Entity self) { self.Destroy(); }), 0.0f);
  line.AddTween(Record("after"), 0.0f);
  // Gives a pass a length of 1 s, so an update of 5 s would go through several passes if the
  // callback did not stop it.
  line.AddTween(std::shared_ptr<ITween>(WaitTween::Instance()), 1.0f);
  Entity handle = e;
  const plat::Ref<plat::Transform> transform(TransformOf(e));
  line.Update(handle, 5.0f, *transform);
  EXPECT_FALSE(e.IsAlive());
  // The step right after the callback must not run either; stopping at the end of the pass would
  // be too late.
  EXPECT_TRUE(calls.empty());
}

TEST_F(TimeLineTest, WorldTimelineWritesWorldPoseUnderAMovedParent) {
  plat::GameObject& root = plat::testkit::SceneBuilder("Parent")
                               .at(Vector3(10, 0, 0))
                               .rotated(Quaternion::euler(0, 90, 0))
                               .child("Child")
                               .add<GameObjectEntity>()
                               .build();
  // The builder returns the root, so the child that carries the GameObjectEntity is fetched from
  // it.
  plat::GameObject& child = root.transform().getChild(0).gameObject();
  Entity e = level->world.NewEntity();
  child.getComponent<GameObjectEntity>()->SetupEntity(level->world, e);
  // Both runs move the same child to (0, 0, 2), first within its parent and then in the world.
  for (const bool local : {true, false}) {
    SCOPED_TRACE(local);
    TimeLine line(local, LoopType::None, 0);
    line.AddTween(std::make_shared<PositionTween>(Vector3::zero(), Vector3(0, 0, 2), &Linear), 1.0f);
    line.Update(e, 1.0f, child.transform());
    // The parent's turn takes +z to +x and its position adds 10, so a local (0, 0, 2) stands at
    // (12, 0, 0) in the world. A timeline that mixed up the two spaces would fail one of the runs.
    ExpectNear(Vector3(0, 0, 2), local ? child.transform().localPosition() : child.transform().position());
  }
}

TEST_F(TimeLineTest, StepWithPositionAndRotationMovesAndTurns) {
  Entity e = Spawn();
  TimeLine line(false, LoopType::None, 0);
  const std::vector<Vector3> path{Vector3(0, 0, 0), Vector3(4, 0, 0)};
  // One step drives position and rotation together. Half of a path 4 units long is x = 2.
  line.AddTween(std::make_shared<FollowAndRotatePathTween>(path, &Linear, Vector3::up()), 1.0f);
  line.Update(e, 0.5f, TransformOf(e));
  ExpectNear(Vector3(2, 0, 0), TransformOf(e).position());
  // The path runs along +x, and a turn of 90 degrees about y brings the forward axis from +z to
  // +x.
  ExpectSameRotation(Quaternion::euler(0, 90, 0), TransformOf(e).rotation());
}

}  // namespace
}  // namespace BridgeTest
