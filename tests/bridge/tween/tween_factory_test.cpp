// The builder: the tracked pose carries each relative step on from the end of
// the previous one; punches, swings, shakes, jumps and paths; rejected steps;
// parallel and merged chains; ending a chain's entity.

#include "bridge/tween/tween_factory.hpp"

#include <gtest/gtest.h>

#include "bridge/bridge_exception.hpp"
#include "bridge/tween/tween_extensions.hpp"
#include "platform/core/destroy.hpp"
#include "tests/bridge/tween/tween_test.hpp"

namespace BridgeTest {
namespace {

using Easing::Linear;
using TweenExtensions::Tween;

// Builds chains of steps on entities bound to scene objects, plays them in hand-sized time steps
// and checks the pose at chosen moments. A chain opens with Plain or Tween, collects steps in the
// builder's last timeline, and reaches the entity as a TweenComp when Start is called. From then
// on Step advances it and the tests read the Transform. The builder outlives a single chain, so
// steps that were never started stay in it and join the next chain that is.
class TweenFactoryTest : public TweenTest {
 protected:
  // One local timeline played once. The result is a reference to the builder itself, so a test can
  // look at its timeLines before Start takes them away.
  static TweenFactory& Plain(Entity e) { return Tween(e, true, LoopType::None, 0); }
  Vector3 Position(Entity e) { return TransformOf(e).localPosition(); }
};

TEST_F(TweenFactoryTest, RelativeStepsStartWhereThePreviousOneEnds) {
  const Entity e = Spawn();
  Plain(e).Move(1, Vector3(0, 2, 0), &Linear).Move(1, Vector3(0, 2, 0), &Linear).Start();
  // At 1.5 s the first move has ended at y = 2 and the second is halfway through its own 2, which
  // gives 3. Had both started from the spawn pose, y would be 1 here.
  Step(1.5f);
  ExpectNear(Vector3(0, 3, 0), Position(e));
  Step(0.5f);
  ExpectNear(Vector3(0, 4, 0), Position(e));
}

TEST_F(TweenFactoryTest, RelativeRotationsAndScalesCompose) {
  const Entity e = Spawn();
  Plain(e)
      .Rotate(1, Quaternion::euler(0, 90, 0), &Linear)
      .Rotate(1, 45, Vector3::up(), &Linear)
      .Scale(1, Vector3(2, 3, 1), &Linear)
      .Scale(1, Vector3(2, 1, 1), &Linear)
      .Start();
  // A single update crosses all four steps, so each must leave its end pose even though no update
  // falls inside it. The yaw is 90 + 45 = 135; the scale multiplies per axis, x = 1 * 2 * 2 = 4
  // and y = 1 * 3 * 1 = 3.
  Step(4.0f);
  ExpectSameRotation(Quaternion::euler(0, 135, 0), TransformOf(e).localRotation());
  ExpectNear(Vector3(4, 3, 1), TransformOf(e).localScale());
}

TEST_F(TweenFactoryTest, PunchesJumpAtOnceAndComeBack) {
  const Entity e = Spawn(Vector3(1, 0, 0));
  Plain(e).PunchScale(0.5f, Vector3(2, 2, 2), &Linear).Start();
  // An update of zero seconds still writes the pose, and a punch has its full amount at time 0.
  // From there it fades linearly: 2, then 1.5 at half of the 0.5 s, then back to 1.
  Step(0.0f);
  ExpectNear(Vector3(2, 2, 2), TransformOf(e).localScale());
  Step(0.25f);
  ExpectNear(Vector3(1.5f, 1.5f, 1.5f), TransformOf(e).localScale());
  Step(0.25f);
  ExpectNear(Vector3::one(), TransformOf(e).localScale());

  // The finished punch's TweenComp is still on the entity, because it is removed one update after
  // it ends. Start must therefore cope with an entity that already has one.
  Plain(e).PunchMove(0.5f, Vector3(0, 4, 0), &Linear).Start();
  Step(0.0f);
  ExpectNear(Vector3(1, 4, 0), Position(e));
  Step(0.5f);
  ExpectNear(Vector3(1, 0, 0), Position(e));
}

TEST_F(TweenFactoryTest, SwingTurnsToPlusAmountThenMinusAndEndsExactlyAtTheStart) {
  const Quaternion start = Quaternion::euler(0, 10, 0);
  const Entity e = Spawn();
  TransformOf(e).setLocalRotation(start);
  Plain(e).Swing(1, Quaternion::euler(0, 30, 0)).Start();
  // Each "at" is the time added since the previous sample, not a point on the clock. The yaws are
  // the start of 10 plus 30, the start, 10 minus 30, and the start again.
  const struct {
    float at;
    float yaw;
  } samples[] = {{0.25f, 40}, {0.25f, 10}, {0.25f, -20}, {0.25f, 10}};
  for (const auto& sample : samples) {
    Step(sample.at);
    ExpectSameRotation(Quaternion::euler(0, sample.yaw, 0), TransformOf(e).localRotation());
  }
  // Compared exactly, without the tolerance used above: the swing has to end on the start rotation
  // itself, not on a product that is merely close to it.
  EXPECT_EQ(start, TransformOf(e).localRotation());
}

TEST_F(TweenFactoryTest, JumpPeaksHalfwayAndLandsOnTheStart) {
  const Entity e = Spawn(Vector3(2, 0, 0));
  // Jump adds its height and comes back to x = 2. JumpTo also travels, so halfway it is at x = (2
  // + 6) / 2 = 4 with the full height of 2 on top.
  Plain(e).Jump(1, Vector3(0, 1, 0)).JumpTo(1, Vector3(6, 0, 0), Vector3(0, 2, 0)).Start();
  Step(0.5f);
  ExpectNear(Vector3(2, 1, 0), Position(e));
  Step(0.5f);
  ExpectNear(Vector3(2, 0, 0), Position(e));
  Step(0.5f);
  ExpectNear(Vector3(4, 2, 0), Position(e));
  Step(0.5f);
  ExpectNear(Vector3(6, 0, 0), Position(e));
}

TEST_F(TweenFactoryTest, ShakesVisitTheirSamplesAndEndWhereTheyBegan) {
  const Entity e = Spawn(Vector3(1, 1, 1));
  // The sample count includes the start and the end. Five samples leave four gaps of 0.25 s with
  // three displaced poses between them; three samples leave one displaced scale, reached after 0.5
  // s.
  Plain(e).ShakePosition(1, 0.5f, 0.75f, 5).ShakeScale(1, 0.1f, 0.2f, 3).Start();
  // The updates land exactly on the three inner samples. Between samples the pose is on its way
  // from one to the next and could be nearer to the start than 0.5.
  for (int i = 1; i < 4; ++i) {
    Step(0.25f);
    const float distance = Vector3::distance(Vector3(1, 1, 1), Position(e));
    EXPECT_GE(distance, 0.5f - 1e-4f);
    EXPECT_LE(distance, 0.75f + 1e-4f);
  }
  Step(0.25f);
  ExpectNear(Vector3(1, 1, 1), Position(e));
  Step(0.5f);
  const float grown = TransformOf(e).localScale().x;
  EXPECT_GE(grown, 1.1f - 1e-4f);
  EXPECT_LE(grown, 1.2f + 1e-4f);
  // The offset is the same on all three axes, so the object grows by 0.1 to 0.2 without being
  // distorted.
  ExpectNear(Vector3(grown, grown, grown), TransformOf(e).localScale());
  Step(0.5f);
  ExpectNear(Vector3::one(), TransformOf(e).localScale());
}

TEST_F(TweenFactoryTest, ShakeOfTwoSamplesStaysStillAndFewerAreRejected) {
  const Entity e = Spawn(Vector3(1, 2, 3));
  // Two samples are only the start and the end, so that step is valid but moves nothing. The
  // counts 1 and 0 each log an error and add no step, while the chain stays usable.
  TweenFactory& factory = Plain(e).ShakePosition(1, 1, 2, 2).ShakePosition(1, 1, 2, 1).ShakeScale(1, 1, 2, 0);
  // Counted before Start, which empties the builder.
  EXPECT_EQ(1u, factory.timeLines.back()->tweens.size());
  EXPECT_EQ(2, Errors());
  factory.Start();
  Step(0.5f);
  ExpectNear(Vector3(1, 2, 3), Position(e));
}

TEST_F(TweenFactoryTest, ShakeRotationSwingsAroundTheStartAndReturnsToIt) {
  const Entity e = Spawn();
  Plain(e).ShakeRotation(1, Quaternion::euler(0, 0, 20), 2).Start();
  float largest = 0.0f;
  for (int i = 0; i < 10; ++i) {
    // Ten updates of 0.1 s cover the whole second, so the last one reads the end pose while the
    // earlier ones catch the swing.
    Step(0.1f);
    largest = std::max(largest, Quaternion::angle(Quaternion::identity(), TransformOf(e).localRotation()));
  }
  // Without this lower bound a shake that never turned the object would pass as well.
  EXPECT_GT(largest, 1.0f);
  EXPECT_LT(largest, 20.0f);
  ExpectSameRotation(Quaternion::identity(), TransformOf(e).localRotation());
}

TEST_F(TweenFactoryTest, PathAndBezierStepsStartOnTheirPath) {
  const Entity e = Spawn(Vector3(9, 9, 9));
  const std::vector<Vector3> path{Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(2, 0, 2)};
  Plain(e)
      .FollowPath(1, path, &Linear)
      .FollowBezierPath(1, Vector3(0, 0, 0), Vector3(0, 3, 0), Vector3(3, 3, 0), Vector3(3, 0, 0), &Linear)
      .Start();
  // The path has two legs of length 2, so 0.75 of the way is the middle of the second leg. The
  // spawn position (9, 9, 9) plays no part.
  Step(0.75f);
  ExpectNear(Vector3(2, 0, 1), Position(e));
  // Now 0.5 into the curve, where the points weigh 1, 3, 3 and 1 eighths: x = (3 * 3 + 3) / 8 =
  // 1.5 and y = (3 * 3 + 3 * 3) / 8 = 2.25.
  Step(0.75f);
  ExpectNear(Vector3(1.5f, 2.25f, 0), Position(e));
  Step(0.5f);
  ExpectNear(Vector3(3, 0, 0), Position(e));
}

TEST_F(TweenFactoryTest, BezierOverTheCallersPointsSeesTheirChanges) {
  const Entity e = Spawn();
  auto points = std::make_shared<std::vector<Vector3>>(4, Vector3::zero());
  // This overload keeps the shared vector instead of a copy. The end point changed after Start is
  // therefore the one reached at 1 s.
  Plain(e).FollowBezierPath(1, points, &Linear).Start();
  (*points)[3] = Vector3(0, 0, 8);
  Step(1.0f);
  ExpectNear(Vector3(0, 0, 8), Position(e));
}

TEST_F(TweenFactoryTest, BezierOfFewerThanFourPointsIsRejected) {
  const Entity e = Spawn();
  const std::vector<Vector3> three(3, Vector3::one());
  TweenFactory& factory = Plain(e).FollowBezierPath(1, three, &Linear);
  // A null pointer is rejected like a list that is too short, with one error for each call.
  factory.FollowBezierPath(1, std::shared_ptr<std::vector<Vector3>>(), &Linear);
  EXPECT_TRUE(factory.timeLines.back()->tweens.empty());
  EXPECT_EQ(2, Errors());
  // Takes the empty timeline out of the builder, which would otherwise carry it into the next
  // chain.
  factory.Start();
}

TEST_F(TweenFactoryTest, AndStartsTheParallelTimelineFromThePresentPose) {
  const Entity e = Spawn(Vector3(1, 0, 0));
  Plain(e)
      .Move(1, Vector3(0, 5, 0), &Linear)
      .And(true, LoopType::None, 0)
      .Scale(1, Vector3(2, 2, 2), &Linear)
      .Start();
  TweenComp& comp = e.GetComponent<TweenComp>();
  ASSERT_EQ(2u, comp.timeLines.size());
  // One second is enough for both the move and the scale only if they run side by side; in
  // sequence the scale would not have begun.
  Step(1.0f);
  ExpectNear(Vector3(1, 5, 0), Position(e));
  ExpectNear(Vector3(2, 2, 2), TransformOf(e).localScale());

  Plain(e)
      .Move(1, Vector3(0, 5, 0), &Linear)
      .And(true, LoopType::None, 0)
      .Move(1, Vector3(1, 0, 0), &Linear)
      .Start();
  // Both timelines write the position and the later one has the last word, so the first one's y =
  // 10 does not show.
  Step(1.0f);
  // The second timeline started from (1, 5, 0), not from the end of the first.
  ExpectNear(Vector3(2, 5, 0), Position(e));
}

TEST_F(TweenFactoryTest, TwoChainsWithoutStartEndInOneComponentOnTheSecondEntity) {
  const Entity first = Spawn();
  const Entity second = Spawn(Vector3(0, 0, 5));
  // Left without Start on purpose: the timeline waits in the builder and goes to whichever entity
  // starts next.
  Plain(first).Move(1, Vector3(1, 0, 0), &Linear);
  Plain(second).Move(1, Vector3(0, 1, 0), &Linear).Start();
  EXPECT_FALSE(first.HasComponent<TweenComp>());
  ASSERT_TRUE(second.HasComponent<TweenComp>());
  EXPECT_EQ(2u, second.GetComponent<TweenComp>().timeLines.size());
  // The new chain finds only its own timeline, which shows that Start cleared the two earlier
  // ones.
  EXPECT_TRUE(TweenFactory::GetTweenFactory(first, true, LoopType::None, 0).timeLines.size() == 1);
}

TEST_F(TweenFactoryTest, CallbacksWaitsAndTheEntityEnds) {
  const Entity destroyed = Spawn();
  const Entity unbound = Spawn();
  // Taken while the entities are alive, since TransformOf cannot be used once they are gone. A Ref
  // turns false when its object is destroyed.
  const plat::Ref<plat::GameObject> destroyedObject(TransformOf(destroyed).gameObject());
  const plat::Ref<plat::GameObject> keptObject(TransformOf(unbound).gameObject());
  std::vector<std::string> calls;
  Plain(destroyed)
      .Wait(1)
      .AddCallback([&](Entity self) { calls.push_back(self == destroyed ? "entity" : "?"); })
      .DestroyEntity()
      .Start();
  // The callback stands before the wait, so it runs in the first update, and the entity ends once
  // 0.5 s have passed.
  Plain(unbound).AddCallback([&] { calls.push_back("plain"); }).Wait(0.5f).UnbindEntity().Start();
  Step(0.25f);
  EXPECT_EQ((std::vector<std::string>{"plain"}), calls);
  EXPECT_TRUE(unbound.IsAlive());
  Step(0.5f);
  EXPECT_FALSE(unbound.IsAlive());
  Step(0.25f);  // 1 s: the wait ends exactly, the callback runs
  EXPECT_EQ((std::vector<std::string>{"plain", "entity"}), calls);
  EXPECT_TRUE(destroyed.IsAlive());  // the destroy step still needs the smallest time
  Step(0.01f);
  EXPECT_FALSE(destroyed.IsAlive());
  // The entity ends at once but its scene object is released at the end of a frame, so one has to
  // run. Unbinding, in contrast, keeps the object and drops only its GameObjectEntity.
  frames(1);
  EXPECT_FALSE(destroyedObject);
  ASSERT_TRUE(keptObject);
  EXPECT_EQ(nullptr, keptObject->getComponent<GameObjectEntity>());
}

TEST_F(TweenFactoryTest, StepBeforeAnyChainIsAProgrammingError) {
  // Built directly, not through Tween, so there is no timeline to add a step to. This throws,
  // unlike a bad argument, which is logged.
  TweenFactory factory;
  EXPECT_THROW(factory.Wait(1), Nuvak::NuvakEcsYondraIntegration::BridgeException);
}

TEST_F(TweenFactoryTest, TweenRemoveWithForceCompleteLeavesTheFinalPose) {
  const Entity e = Spawn();
  int called = 0;
  Plain(e)
      .Move(1, Vector3(0, 3, 0), &Linear)
      .AddCallback([&] { ++called; })
      .Scale(1, Vector3(2, 2, 2), &Linear)
      .Start();
  Step(0.25f);
  // Three quarters of the move, the callback and the whole scale are still ahead. All are carried
  // out in this call, the callback exactly once, and then the component is removed.
  TweenExtensions::TweenRemove(e, true);
  ExpectNear(Vector3(0, 3, 0), Position(e));
  ExpectNear(Vector3(2, 2, 2), TransformOf(e).localScale());
  EXPECT_EQ(1, called);
  EXPECT_FALSE(e.HasComponent<TweenComp>());
  TweenExtensions::TweenRemove(e, true);  // none left: nothing happens
  TweenExtensions::TweenRemove(e, false);
}

TEST_F(TweenFactoryTest, ForceCompleteEndsCountedTimelinesAndOnlyAdvancesEndlessOnes) {
  // The y is the height after ForceComplete at 0.5 s. A single pass ends at 2, a ping-pong ends
  // back at 0, and an endless loop has no end to go to, so it stays at its halfway height of 1.
  struct Case {
    LoopType type;
    int count;
    bool done;
    float y;
  };
  for (const Case c : {Case{LoopType::None, 0, true, 2}, Case{LoopType::PingPong, 1, true, 0},
                       Case{LoopType::Loop, 0, false, 1}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    const Entity e = Spawn();
    Tween(e, true, c.type, c.count).Move(1, Vector3(0, 2, 0), &Linear).Start();
    Step(0.5f);
    TweenComp& comp = e.GetComponent<TweenComp>();
    // Called on the component and not through TweenRemove, which would take away the timeline that
    // is checked next.
    comp.ForceComplete(e);
    EXPECT_EQ(c.done, comp.timeLines[0]->Done());
    EXPECT_FLOAT_EQ(c.y, Position(e).y);
  }
}

TEST_F(TweenFactoryTest, ForceCompleteStopsWhenACallbackEndsTheEntity) {
  const Entity e = Spawn();
  int later = 0;
  Plain(e)
      .AddCallback([](Entity self) { self.Destroy(); })
      .And(true, LoopType::None, 0)
      .AddCallback([&] { ++later; })
      .Start();
  // No system walk is running, so Destroy takes effect inside the first callback. The second
  // timeline must then be skipped, because its entity no longer exists.
  TweenExtensions::TweenRemove(e, true);
  EXPECT_FALSE(e.IsAlive());
  EXPECT_EQ(0, later);
}

TEST_F(TweenFactoryTest, TweenOnASceneObjectBindsItFirst) {
  plat::GameObject& object = plat::testkit::SceneBuilder("Loose").at(Vector3(0, 1, 0)).build();
  // The object has no GameObjectEntity yet, so this overload needs the world to create an entity
  // and bind it before the chain has a target.
  Tween(object, level->world, false).Move(1, Vector3(1, 0, 0), &Linear).Start();
  GameObjectEntity* bound = object.getComponent<GameObjectEntity>();
  ASSERT_NE(nullptr, bound);
  Step(1.0f);
  ExpectNear(Vector3(1, 1, 0), object.transform().position());
  EXPECT_TRUE(bound->entity.IsAlive());
}

}  // namespace
}  // namespace BridgeTest
