// Authored timelines: each step starts from the pose the steps before it
// leave, as the builder does; scene files name the step kinds; bad easing
// values fall back to Linear; a spawn step creates its template's entity.

#include "bridge/tween/authored/tween_serialized.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "bridge/framework_types.hpp"
#include "bridge/tween/authored/kinds/move_td.hpp"
#include "bridge/tween/authored/kinds/rotate_axis_td.hpp"
#include "bridge/tween/authored/kinds/rotate_td.hpp"
#include "bridge/tween/authored/kinds/scale_td.hpp"
#include "bridge/tween/authored/kinds/scale_to_td.hpp"
#include "bridge/tween/authored/kinds/spawn_local_td.hpp"
#include "bridge/tween/authored/kinds/swing_td.hpp"
#include "bridge/tween/authored/kinds/wait.hpp"
#include "platform/core/find_objects.hpp"
#include "platform/core/instantiate.hpp"
#include "platform/scene/asset_folder.hpp"
#include "platform/scene/scene_manager.hpp"
#include "tests/bridge/tween/tween_test.hpp"
#include "tests/platform/io/temp_folder.hpp"

namespace BridgeTest {
namespace {

// Plays timelines authored as data on a TweenSerialized component, built in code or read from a
// scene file. Item makes one step, Plain groups steps into a timeline, and Authored puts the
// timelines on an object and sets up its entity, which turns the data into a running TweenComp.
// The start pose of each step is worked out from the steps before it, so the expected values
// depend on the pose the object has at that moment. The scene file tests write a small level to a
// temporary folder and load it through the scene manager.
template <class T>
TweenDataItem Item(float duration, std::function<void(T&)> setUp = {}) {
  auto data = std::make_unique<T>();
  data->duration = duration;
  // An empty std::function throws when called, and the default argument is an empty one.
  if (setUp) setUp(*data);
  return TweenDataItem(std::move(data));
}

// Adds the authoring helpers to the bound world of TweenTest.
class TweenSerializedTest : public TweenTest {
 protected:
  /// An object with the authored timelines, set up as a new entity.
  Entity Authored(std::vector<TimelineData> timelines, Vector3 scale = Vector3::one()) {
    plat::GameObject& object =
        plat::testkit::SceneBuilder("Authored")
            .scaled(scale)
            .add<GameObjectEntity>()
            .add<TweenSerialized>([&](TweenSerialized& t) { t.timeLineDataList = timelines; })
            .build();
    const Entity e = level->world.NewEntity();
    // Nothing else starts the timelines: binding the entity is what makes the component act, so
    // the list must be filled before this call.
    object.getComponent<GameObjectEntity>()->SetupEntity(level->world, e);
    return e;
  }
  // The loop settings and the rest of TimelineData keep their defaults; a test that needs others
  // changes the result.
  static TimelineData Plain(std::vector<TweenDataItem> steps) {
    TimelineData data;
    data.tweens = std::move(steps);
    return data;
  }
};

TEST_F(TweenSerializedTest, StepsStartFromThePoseThePreviousStepsLeave) {
  const Entity e =
      Authored({Plain({Item<ScaleTD>(1, [](ScaleTD& s) { s.scale = Vector3(2, 2, 2); }),
                       Item<ScaleToTD>(1, [](ScaleToTD& s) { s.targetScale = Vector3(8, 8, 8); })})},
               Vector3(3, 3, 3));
  // Halfway from 3 to 3 * 2 = 6, which is 4.5. The second step has no authored start, so its 6 has
  // to come from the first step's end.
  Step(0.5f);
  ExpectNear(Vector3(4.5f, 4.5f, 4.5f), TransformOf(e).localScale());
  Step(1.0f);
  ExpectNear(Vector3(7, 7, 7), TransformOf(e).localScale());  // 6 to 8, halfway
}

TEST_F(TweenSerializedTest, RelativeTurnsAddUp) {
  const Entity e =
      Authored({Plain({Item<RotateTD>(1, [](RotateTD& r) { r.rotationAmount = Vector3(0, 90, 0); }),
                       Item<RotateTD>(1, [](RotateTD& r) { r.rotationAmount = Vector3(0, 90, 0); }),
                       Item<RotateAxisTD>(1, [](RotateAxisTD& r) {
                         // The angle is in degrees, and the axis is given in the object's frame at
                         // the time the step begins.
                         r.angle = 90;
                         r.axis = Vector3(0, 0, 1);  // the object's own forward
                       })})});
  // Both yaw turns are over, 90 + 90 = 180, and the turn about the axis is about to begin.
  Step(2.0f);
  ExpectSameRotation(Quaternion::euler(0, 180, 0), TransformOf(e).localRotation());
  Step(1.0f);
  // After half a turn the object's forward is the world's back.
  ExpectSameRotation(Quaternion::angleAxis(90, Vector3(0, 0, -1)) * Quaternion::euler(0, 180, 0),
                     TransformOf(e).localRotation());
}

TEST_F(TweenSerializedTest, TimelinesOfOneObjectRunInParallelAndReplaceARunningAnimation) {
  const Entity e = Spawn();
  // A five second wait keeps a component running on the entity. Action has to replace it:
  // appending would give three timelines instead of the two expected below.
  TweenFactory::GetTweenFactory(e, true, LoopType::None, 0).Wait(5).Start();
  TimelineData moving = Plain({Item<MoveTD>(1, [](MoveTD& m) { m.movement = Vector3(0, 0, 2); })});
  TimelineData looping =
      Plain({Item<Wait>(0.25f), Item<ScaleTD>(0.25f, [](ScaleTD& s) { s.scale = Vector3(3, 3, 3); })});
  looping.loopType = LoopType::PingPong;
  // Zero means without end, which the last check relies on.
  looping.loopCount = 0;
  plat::GameObject& object = TransformOf(e).gameObject();
  TweenSerialized& authored = object.addComponent<TweenSerialized>();
  // The braces copy both timelines, so each step must be able to duplicate the data it owns.
  authored.timeLineDataList = {moving, looping};
  authored.Action(level->world, e);
  ASSERT_EQ(2u, e.GetComponent<TweenComp>().timeLines.size());
  // The move is halfway, z = 1. The other timeline has just finished its forward pass of 0.25 +
  // 0.25 s at full scale.
  Step(0.5f);
  ExpectNear(Vector3(0, 0, 1), TransformOf(e).localPosition());
  ExpectNear(Vector3(3, 3, 3), TransformOf(e).localScale());
  // The way back takes another 0.5 s and returns the scale to one, yet the timeline is not done.
  Step(0.5f);
  ExpectNear(Vector3::one(), TransformOf(e).localScale());
  EXPECT_FALSE(e.GetComponent<TweenComp>().timeLines[1]->Done());
}

TEST_F(TweenSerializedTest, EasingThatNamesNoCurveIsLoggedAndBecomesLinear) {
  const Entity e = Authored({Plain({Item<MoveTD>(1, [](MoveTD& m) {
    m.movement = Vector3(4, 0, 0);
    // A cast can give the field a number that no enumerator has, as a hand-edited scene file can.
    m.easingFunction = static_cast<Easing::EaseEnum>(99);
  })})});
  // The error is logged while the entity is set up, before any update, and only once. The move
  // then runs linearly: 4 * 0.25 = 1.
  EXPECT_EQ(1, Errors());
  Step(0.25f);
  ExpectNear(Vector3(1, 0, 0), TransformOf(e).localPosition());
}

TEST_F(TweenSerializedTest, SwingDefaultsToItsOwnEasing) {
  EXPECT_EQ(Easing::EaseEnum::SmoothStart2Stop2, SwingTD().easingFunction);
  EXPECT_EQ(Easing::EaseEnum::Linear, MoveTD().easingFunction);
}

TEST_F(TweenSerializedTest, SpawnStepCreatesTheTemplatesEntityInTheObjectsFrame) {
  plat::GameObject& prefab = MakeTemplate([]() -> plat::GameObject& {
    return plat::testkit::SceneBuilder("Spark").add<GameObjectEntity>().current();
  });
  const Entity e = Spawn(Vector3(10, 0, 0));
  // With a yaw of 90 the object's forward points along the world's x, so a local (0, 0, 2) lands
  // at 10 + 2 = 12. The yaws add up to 180.
  TransformOf(e).setRotation(Quaternion::euler(0, 90, 0));
  TweenSerialized& authored = TransformOf(e).gameObject().addComponent<TweenSerialized>();
  authored.timeLineDataList = {Plain({Item<SpawnLocalTD>(0.5f, [&](SpawnLocalTD& s) {
    s.entityPrefab = prefab;
    s.localPos = Vector3(0, 0, 2);
    s.localRotation = Vector3(0, 90, 0);
  })})};
  authored.Action(level->world, e);
  // Half of the step's time: only the object itself is bound, as nothing has been spawned yet.
  Step(0.25f);
  EXPECT_TRUE(plat::findObjectsOfType<GameObjectEntity>().size() == 1);
  Step(0.25f);
  const std::vector<GameObjectEntity*> bound = plat::findObjectsOfType<GameObjectEntity>();
  ASSERT_EQ(2u, bound.size());
  // Index 1 relies on the search listing the older object first.
  const plat::Transform& spark = bound[1]->transform();
  ExpectNear(Vector3(12, 0, 0), spark.position());
  ExpectSameRotation(Quaternion::euler(0, 180, 0), spark.rotation());
  EXPECT_TRUE(bound[1]->entity.IsAlive());
}

TEST_F(TweenSerializedTest, CloneCarriesItsOwnCopyOfTheSteps) {
  plat::GameObject& original =
      plat::testkit::SceneBuilder("Original")
          .add<TweenSerialized>([](TweenSerialized& t) { t.timeLineDataList = {Plain({Item<MoveTD>(1)})}; })
          .build();
  plat::GameObject& clone = plat::instantiate(original);
  TweenDataItem& copied = clone.getComponent<TweenSerialized>()->timeLineDataList[0].tweens[0];
  ASSERT_NE(nullptr, copied.data);
  // Different pointers show that the data is not shared, so an edit to the clone's step cannot
  // reach the original.
  EXPECT_NE(original.getComponent<TweenSerialized>()->timeLineDataList[0].tweens[0].data.get(),
            copied.data.get());
  // The copy is made through a common base type and must still come out as the concrete kind.
  EXPECT_EQ("MoveTD", copied.data->KindName());
}

// Loads the timelines from JSON, so the step kinds are found by name.
class TweenSceneFileTest : public TweenSerializedTest {
 protected:
  void SetUp() override {
    TweenSerializedTest::SetUp();
    plat::AssetFolder::setPath(assets.path());
    // The component names in the file can be resolved only after the script types are registered,
    // so this comes before any Load.
    RegisterFrameworkScriptTypes();
  }
  void TearDown() override {
    // The loaded scene and the asset path outlive a test unless they are reset, and would leak
    // into the next one.
    plat::SceneManager::resetForTests();
    plat::AssetFolder::resetForTests();
    TweenSerializedTest::TearDown();
  }
  // Wraps one timeline's JSON in a level with a single object of scale 2 and loads it. False means
  // that the content was refused.
  bool Load(const std::string& tweens) {
    // The stream does not create missing folders; without this the file would silently not be
    // written.
    std::filesystem::create_directories(assets.path() / "scenes");
    // The stream is a temporary, so it is flushed and closed at the end of the statement, before
    // loadScene reads the file.
    std::ofstream(assets.path() / "scenes" / "Level.scene.json")
        << R"([{"name": "Pulse", "transform": {"scale": [2, 2, 2]}, "components": [
               {"type": "GameObjectEntity"},
               {"type": "TweenSerialized", "timeLineDataList": [)"
        << tweens << "]}]}]";
    return plat::SceneManager::loadScene("Level");
  }
  // Loading creates the object but no entity, so the binding is done here. It expects one
  // GameObjectEntity in the scene and a successful Load.
  Entity SetUpLoaded() {
    GameObjectEntity* bound = plat::findObjectOfType<GameObjectEntity>();
    const Entity e = level->world.NewEntity();
    bound->SetupEntity(level->world, e);
    return e;
  }

  plat::testing::TempFolder assets;
};

TEST_F(TweenSceneFileTest, StepsAreReadByTheirKindNames) {
  ASSERT_TRUE(Load(R"({"isLocal": true, "loopType": "PingPong", "loopCount": 1, "tweens": [
      {"kind": "ScaleTD", "duration": 0.5, "scale": [1.5, 1.5, 1.5], "easingFunction": 0},
      {"kind": "Wait", "duration": 0.25},
      {"kind": "MoveTD", "duration": 0.25, "movement": [0, 1, 0]}]})"));
  const Entity e = SetUpLoaded();
  // A plain reference that owns nothing. It still holds at the Done check below, because a
  // finished component stays on its entity for one more update.
  const TimeLine& line = *e.GetComponent<TweenComp>().timeLines[0];
  EXPECT_EQ(LoopType::PingPong, line.loopType);
  // One ping-pong loop counts as two passes, forward and back.
  EXPECT_EQ(2, line.loopCounter);
  EXPECT_FLOAT_EQ(1.0f, line.totalDuration);
  // The authored scale is a factor on the object's own: 2 * 1.5 = 3.
  Step(0.5f);
  ExpectNear(Vector3(3, 3, 3), TransformOf(e).localScale());
  Step(0.5f);  // the forward pass ends and turns
  ExpectNear(Vector3(0, 1, 0), TransformOf(e).localPosition());
  // The second pass takes the full 1 s again and ends on the pose the level file gave.
  Step(1.0f);
  EXPECT_TRUE(line.Done());
  ExpectNear(Vector3(2, 2, 2), TransformOf(e).localScale());
  ExpectNear(Vector3::zero(), TransformOf(e).localPosition());
}

TEST_F(TweenSceneFileTest, UnknownOrMissingKindsAndBadEasingsAreReported) {
  // An unknown kind fails the whole load, and the log gives the path of the value within the JSON.
  EXPECT_FALSE(Load(R"({"tweens": [{"kind": "BounceTD", "duration": 1}]})"));
  EXPECT_TRUE(log().contains("/tweens/0/kind"));
  EXPECT_TRUE(log().contains("BounceTD"));
  EXPECT_FALSE(Load(R"({"tweens": [{"duration": 1}]})"));
  EXPECT_TRUE(log().contains("without \"kind\""));
  // A field that belongs to another kind is an error too, so a misplaced name does not go
  // unnoticed.
  EXPECT_FALSE(Load(R"({"tweens": [{"kind": "Wait", "duration": 1, "movement": [0, 1, 0]}]})"));
  EXPECT_TRUE(log().contains("movement"));

  // A bad easing is milder: it is logged and the level still loads, with the move running linearly
  // to 4 * 0.5 = 2.
  ASSERT_TRUE(Load(
      R"({"tweens": [{"kind": "MoveTD", "duration": 1, "movement": [4, 0, 0], "easingFunction": 40}]})"));
  EXPECT_TRUE(log().contains("easing 40 names no curve"));
  const Entity e = SetUpLoaded();
  Step(0.5f);
  ExpectNear(Vector3(2, 0, 0), TransformOf(e).localPosition());
}

}  // namespace
}  // namespace BridgeTest
