// Destroying entities whose lifetime ran out, whose object left a camera's
// view, or whose owner entity went.

#include "bridge/systems/destroy_system.hpp"

#include <gtest/gtest.h>

#include "ecs/d_time.hpp"
#include "platform/testkit/scene_builder.hpp"
#include "tests/bridge/bridge_test.hpp"

namespace BridgeTest {
namespace {

using Nuvak::CameraSystems::CameraComp;
using plat::Vector3;
using plat::testkit::SceneBuilder;
using Systems::DestroySystem;

class DestroySystemTest : public BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    Register<DestroyLaterComp, DestroyOutOfScreenComp, DestroyTogetherComp, CameraComp>();
    // The tests drive LateUpdate() themselves through this pointer, so a lifetime moves by exactly
    // one 0.25 s step a call.
    StartLevel([this](Level& l) { system = &l.Add<DestroySystem>(); });
    DTime::deltaTime = 0.25f;
  }
  /// A camera at the origin looking along +z (not the main camera: no tag).
  Entity CameraEntity() {
    const Entity e = Bound();
    plat::Camera& camera =
        e.GetComponent<TransformComp>().transform->gameObject().addComponent<plat::Camera>();
    camera.setFieldOfView(60.0f);
    // With an aspect of 1 the view is as wide as it is high, so the 60 degrees hold sideways too:
    // at depth 10 the half width is 10 * tan(30) = 5.77.
    camera.setAspect(1.0f);
    camera.setFarClipPlane(100.0f);
    // The system finds its camera through this component, which is why the camera needs no tag.
    e.AddComponent(CameraComp{{}, camera});
    return e;
  }
  Entity OutOfScreen(Vector3 position, Vector3 boundSize) {
    const Entity e = Bound(position);
    e.AddComponent(DestroyOutOfScreenComp{{}, boundSize});
    return e;
  }

  DestroySystem* system = nullptr;
};

TEST_F(DestroySystemTest, LifetimeCountsDownWithTheFrameTime) {
  const Entity e = Bound();
  e.AddComponent(DestroyLaterComp{{}, 0.5f});
  // 0.5 -> 0.25 -> 0 -> destroyed.
  system->LateUpdate();
  system->LateUpdate();
  // The timer stands at 0 here and the entity still lives, because the lifetime is tested before
  // the frame time is taken off.
  EXPECT_TRUE(e.IsAlive());
  system->LateUpdate();
  EXPECT_FALSE(e.IsAlive());
}

TEST_F(DestroySystemTest, OwnedEntitiesGoInTheSameCallAsTheirOwner) {
  const Entity owner = Bound();
  owner.AddComponent(DestroyLaterComp{{}, 0.0f});
  const Entity owned = Bound();
  // Lifetimes have to be dealt with before owners are looked at. In the other order the owner
  // would still be alive at the check, and this entity would last one call longer.
  owned.AddComponent(DestroyTogetherComp{{}, owner});
  const Entity other = Bound();
  // This owner has no lifetime and stays alive, which shows that having an owner is not in itself
  // a reason to be destroyed.
  other.AddComponent(DestroyTogetherComp{{}, Bound()});
  system->LateUpdate();
  EXPECT_FALSE(owner.IsAlive());
  EXPECT_FALSE(owned.IsAlive());
  EXPECT_TRUE(other.IsAlive());
}

TEST_F(DestroySystemTest, DestroyingTheRootOfARecursiveTemplateTakesTheRestWithIt) {
  plat::GameObject& tpl = MakeTemplate([]() -> plat::GameObject& {
    return SceneBuilder("Popup")
        .add<GameObjectEntity>()
        .child("Panel")
        .add<GameObjectEntity>()
        .child("Button")
        .add<GameObjectEntity>()
        .up()
        .up()
        .build();
  });
  const std::vector<Entity> entities = GameObjectEntity::CreateEntitiesRecursive(level->world, tpl);
  ASSERT_EQ(entities.size(), 3u);
  // Ends the root's entity directly, without a lifetime, so the system has to notice an owner that
  // went between two of its calls.
  entities[0].Destroy();
  // The other entities do not go along with the root at once; they wait for the next LateUpdate().
  EXPECT_TRUE(entities[1].IsAlive());
  system->LateUpdate();
  EXPECT_FALSE(entities[1].IsAlive());
  // Button sits two levels below the root and still has to go in the same call as Panel, not one
  // call later.
  EXPECT_FALSE(entities[2].IsAlive());
}

TEST_F(DestroySystemTest, ObjectsWhollyOutsideTheCamerasViewAreDestroyed) {
  const Entity inside = OutOfScreen({0.0f, 0.0f, 10.0f}, Vector3::one());
  // Straddling the left plane of a 60 degree view at depth 10 (x = -5.77).
  const Entity touching = OutOfScreen({-6.0f, 0.0f, 10.0f}, {1.0f, 1.0f, 1.0f});
  const Entity behind = OutOfScreen({0.0f, 0.0f, -10.0f}, Vector3::one());
  const Entity aside = OutOfScreen({-20.0f, 0.0f, 10.0f}, Vector3::one());
  // This first call runs before a camera entity exists, so the same objects serve both as the
  // untested and as the tested case.
  system->LateUpdate();
  // Without a camera entity nothing is tested.
  EXPECT_TRUE(behind.IsAlive());
  EXPECT_TRUE(aside.IsAlive());

  CameraEntity();
  system->LateUpdate();
  EXPECT_TRUE(inside.IsAlive());
  // Its centre at x = -6 lies beyond the plane at -5.77, so a test of the centre alone would
  // destroy it; the size of the box is what keeps it.
  EXPECT_TRUE(touching.IsAlive());
  EXPECT_FALSE(behind.IsAlive());
  EXPECT_FALSE(aside.IsAlive());
  // No main camera exists, so the view that was tested can only have come from the camera entity.
  EXPECT_EQ(plat::Camera::main(), nullptr);
}

TEST_F(DestroySystemTest, CameraEntityWithoutItsCameraTestsNothing) {
  const Entity camera = CameraEntity();
  // The component stays on the entity and just its camera is gone. That must count as no camera at
  // all, not as a view that everything is outside of.
  camera.GetComponent<CameraComp>().camera = nullptr;
  const Entity behind = OutOfScreen({0.0f, 0.0f, -10.0f}, Vector3::one());
  system->LateUpdate();
  // An object at this position was destroyed by a working camera in the test above, so its
  // survival comes from the empty camera reference.
  EXPECT_TRUE(behind.IsAlive());
}

}  // namespace
}  // namespace BridgeTest
