// Playing timelines on entities: the finished component's extra frame,
// parallel timelines, and callbacks that end the entity, spawn entities or
// lose the scene object while the system walks.

#include "bridge/tween/tween_system.hpp"

#include <gtest/gtest.h>

#include "bridge/tween/kinds/call_back_tween.hpp"
#include "bridge/tween/kinds/position_tween.hpp"
#include "bridge/tween/kinds/scale_tween.hpp"
#include "platform/core/destroy.hpp"
#include "tests/bridge/tween/tween_test.hpp"

namespace BridgeTest {
namespace {

using Easing::Linear;

// Drives TweenSystem with timelines put together by hand, without the builder, so that the exact
// steps and their order are known. Give wraps a list of steps in one TimeLine and adds it as a
// TweenComp; Move and Call make the steps. Each Step is one walk of the system over the entities,
// and most of the interest lies in what callbacks may do to the world during that walk.
class TweenSystemTest : public TweenTest {
 protected:
  /// A TweenComp of one plain timeline with the steps.
  static void Give(Entity e, std::vector<std::pair<std::shared_ptr<ITween>, float>> steps,
                   bool local = true) {
    auto line = std::make_shared<TimeLine>(local, LoopType::None, 0);
    for (auto& [tween, duration] : steps) line->AddTween(tween, duration);
    TweenComp comp;
    // The component holds shared pointers, so the copy made by AddComponent plays this same
    // timeline.
    comp.timeLines.push_back(line);
    e.AddComponent(comp);
  }
  static std::shared_ptr<ITween> Move(Vector3 from, Vector3 to) {
    return std::make_shared<PositionTween>(from, to, &Linear);
  }
  static std::shared_ptr<ITween> Call(std::function<void(Entity)> f) {
    return std::make_shared<CallBackTween>(std::move(f));
  }
};

TEST_F(TweenSystemTest, FinishedComponentStaysForExactlyOneMoreFrame) {
  const Entity e = Spawn();
  Give(e, {{Move(Vector3::zero(), Vector3(0, 1, 0)), 0.5f}});
  Step(0.25f);
  Step(0.25f);  // the timeline finishes here
  ExpectNear(Vector3(0, 1, 0), TransformOf(e).localPosition());
  EXPECT_TRUE(e.HasComponent<TweenComp>());
  // The third update has nothing left to play and only removes the component.
  Step(0.25f);
  EXPECT_FALSE(e.HasComponent<TweenComp>());
}

TEST_F(TweenSystemTest, LaterTimelineWinsTheChannelBothWrite) {
  const Entity e = Spawn();
  auto first = std::make_shared<TimeLine>(true, LoopType::None, 0);
  first->AddTween(Move(Vector3::zero(), Vector3(10, 0, 0)), 1.0f);
  auto second = std::make_shared<TimeLine>(true, LoopType::None, 0);
  second->AddTween(Move(Vector3::zero(), Vector3(0, 0, 4)), 1.0f);
  second->AddTween(std::make_shared<ScaleTween>(Vector3::one(), Vector3(3, 3, 3), &Linear), 1.0f);
  TweenComp comp;
  // The order in this list decides which timeline writes last.
  comp.timeLines = {first, second};
  e.AddComponent(comp);
  // The first timeline alone would give (5, 0, 0); the second overwrites the whole position, x
  // included, with (0, 0, 2).
  Step(0.5f);
  ExpectNear(Vector3(0, 0, 2), TransformOf(e).localPosition());
  // The time is now 1.5 s. The scale is halfway from 1 to 3, and the finished first timeline must
  // not bring back its x = 10.
  Step(1.0f);  // the first has finished; the second now only scales
  ExpectNear(Vector3(0, 0, 4), TransformOf(e).localPosition());
  ExpectNear(Vector3(2, 2, 2), TransformOf(e).localScale());
}

TEST_F(TweenSystemTest, DestroyInsideTheWalkWaitsSoTheRestOfThePassRuns) {
  const Entity e = Spawn();
  const plat::Ref<plat::GameObject> object(TransformOf(e).gameObject());
  int later = 0;
  // Destroy is the first of three steps due in the same update. The entity must last until the
  // pass is over, so the counter still runs and the move still finds its transform.
  Give(e, {{Call([](Entity self) { self.Destroy(); }), 0.0f},
           {Call([&](Entity) { ++later; }), 0.0f},
           {Move(Vector3::zero(), Vector3(0, 2, 0)), 1.0f}});
  Step(0.5f);
  EXPECT_EQ(1, later);
  EXPECT_FALSE(e.IsAlive());
  EXPECT_TRUE(object);  // released at the end of the frame
  frames(1);
  EXPECT_FALSE(object);
}

TEST_F(TweenSystemTest, CallbackThatSpawnsAnimatedEntitiesLeavesTheWalkSound) {
  const Entity e = Spawn();
  std::vector<Entity> spawned;
  Give(e, {{Move(Vector3::zero(), Vector3(1, 0, 0)), 0.5f},
           {Call([&](Entity) {
              for (int i = 0; i < 40; ++i) {
                const Entity child = Spawn(Vector3(0, static_cast<float>(i), 0), "Spawned");
                Give(child, {{Move(Vector3(0, static_cast<float>(i), 0), Vector3(5, 0, 0)), 1.0f}});
                spawned.push_back(child);
              }
            }),
            0.0f},
           {Move(Vector3(1, 0, 0), Vector3(3, 0, 0)), 1.0f}});
  // Crosses the first move and the callback, then plays half of the last move: from 1 to 3, so x =
  // 2.
  Step(1.0f);
  ExpectNear(Vector3(2, 0, 0), TransformOf(e).localPosition());
  ASSERT_EQ(40u, spawned.size());
  // A full second finishes the children whether or not they were already played in the update that
  // spawned them.
  Step(1.0f);
  ExpectNear(Vector3(3, 0, 0), TransformOf(e).localPosition());
  for (const Entity child : spawned) ExpectNear(Vector3(5, 0, 0), TransformOf(child).localPosition());
}

TEST_F(TweenSystemTest, EntityWhoseObjectIsGoneLosesItsTweens) {
  const Entity e = Spawn();
  Give(e, {{Move(Vector3::zero(), Vector3(0, 1, 0)), 1.0f}});
  // Imitates a scene object that has gone away while its entity lives on. Only the tweens are
  // dropped.
  e.GetComponent<TransformComp>().transform = nullptr;
  Step(0.5f);
  EXPECT_TRUE(e.IsAlive());
  EXPECT_FALSE(e.HasComponent<TweenComp>());
}

TEST_F(TweenSystemTest, CopiesOfTheComponentShareTheTimelines) {
  const Entity e = Spawn();
  Give(e, {{Move(Vector3::zero(), Vector3(0, 4, 0)), 1.0f}});
  // Held by shared pointer, since a reference into the component would not survive the move below.
  const std::shared_ptr<TimeLine> line = e.GetComponent<TweenComp>().timeLines[0];
  e.AddComponent(HealthComp{});  // moves the entity to another archetype
  Step(0.5f);
  // The time advanced in the timeline held here, so the moved component still plays this one and
  // not a copy.
  EXPECT_FLOAT_EQ(0.5f, line->currentTime);
  ExpectNear(Vector3(0, 2, 0), TransformOf(e).localPosition());
}

}  // namespace
}  // namespace BridgeTest
