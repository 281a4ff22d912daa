// The destruction test scene's driver and the sway of shared materials.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/test_scenes/parent_rigid_mono.hpp"
#include "game/test_scenes/pull_test_mono.hpp"
#include "game/test_scenes/tr_wind.hpp"
#include "platform/core/find_objects.hpp"
#include "platform/demolition/demolition_rigid.hpp"
#include "platform/demolition/demolition_shatter.hpp"
#include "platform/demolition/demolition_sound.hpp"
#include "platform/input/input_driver.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/primitive_meshes.hpp"
#include "platform/testkit/scene_builder.hpp"
#include "shell/constants/physics_layers.hpp"
#include "tests/game/game_test.hpp"

namespace TheGame::Scripts::test {
namespace {

using DestructionTest::ParentRigidMono;
using plat::testkit::SceneBuilder;

// At this step the 2 s period of the wind takes 100 frames, and a force of 100 changes the speed
// of a body of mass 1 by 2 per frame.
constexpr float Step = 0.02f;  // one fixed step per frame

using TestSceneScriptsTest = GameTest;

// The samples sit on the quarter points of the period: 25 steps are 0.5 s, where the amplitude
// peaks at Power, 1 s crosses 0, 1.5 s gives -Power and 2 s is back at 0.
TEST_F(TestSceneScriptsTest, TheWindSwaysTheSharedMaterialWithAPeriodOfTwoSeconds) {
  auto material = std::make_shared<plat::Material>();
  SceneBuilder("Trees")
      .add<TrWind>([&](TrWind& w) {
        w.SharedMaterial = material;
        w.Power = 2.0f;
      })
      .build();
  struct Sample {
    int steps;  // fixed steps since the start
    float amplitude;
  };
  // The count carries over between samples, so each one runs just the frames still missing and the
  // list has to stay in ascending order.
  int steps = 0;
  for (const Sample s : {Sample{25, 2.0f}, Sample{50, 0.0f}, Sample{75, -2.0f}, Sample{100, 0.0f}}) {
    for (; steps < s.steps; ++steps) frame(Step);
    EXPECT_NEAR(material->getFloat("_HeightAmplitude"), s.amplitude, 1e-4f) << s.steps * Step << " s";
  }
}

// Sets up a main camera 10 units before the origin, a holder that collects fragments and a ball to
// throw. A test that needs walls adds them before the driver, because the driver cuts the walls
// when it wakes.
class PullTestMonoTest : public GameTest {
 protected:
  /// A wall of the Destructable layer, cut into `amount` fragments at wake.
  static plat::GameObject& Wall(const char* name, plat::Vector3 at, int amount,
                                plat::DemolitionRigid* holder) {
    return SceneBuilder(name)
        .at(at)
        .layer(PhysicsLayers::DestructableLayer())
        .add<plat::MeshFilter>([](plat::MeshFilter& f) {
          f.setSharedMesh(plat::PrimitiveMeshes::shared(plat::PrimitiveType::Cube));
        })
        .add<plat::MeshRenderer>()
        .add<plat::DemolitionShatter>([amount](plat::DemolitionShatter& s) { s.amount = amount; })
        .add<ParentRigidMono>([holder](ParentRigidMono& p) { p.parentRigid = holder; })
        .build();
  }
  void SetUp() override {
    GameTest::SetUp();
    SceneBuilder("Camera").tag("MainCamera").at({0, 0, -10}).add<plat::Camera>().build();
    holder = SceneBuilder("Holder")
                 .add<plat::DemolitionRigid>([](plat::DemolitionRigid& r) {
                   r.objectType = plat::DemolitionRigid::ObjectType::MeshRoot;
                 })
                 .build()
                 .getComponent<plat::DemolitionRigid>();
    // The ball is the prefab to be cloned, so it is parked far from the aimed rays. Gravity is off
    // so that a thrown clone keeps its launch velocity for the comparison.
    ball = &SceneBuilder("Ball")
                .at({100, 100, 100})
                .add<plat::SphereCollider>()
                .add<plat::Rigidbody>([](plat::Rigidbody& b) { b.setUseGravity(false); })
                .build();
  }
  static plat::Vector2 OnScreen(plat::Vector3 world) {
    const plat::Vector3 p = plat::Camera::main()->worldToScreenPoint(world);
    return {p.x, p.y};
  }

  plat::DemolitionRigid* holder = nullptr;
  plat::GameObject* ball = nullptr;
};

TEST_F(PullTestMonoTest, WakingCutsEveryWallAndGathersItsFragmentsUnderItsHolder) {
  Wall("Wall", {0, 0, 0}, 3, holder);
  // Without a holder this wall's two fragments stay out of the count below, and the driver logs
  // the wall by name.
  Wall("Loose", {5, 0, 0}, 2, nullptr);
  SceneBuilder("Driver").add<PullTestMono>().build();
  EXPECT_EQ(holder->transform().childCount(), 3);
  EXPECT_TRUE(log().contains("PullTestMono: Loose has no ParentRigidMono with a parentRigid"));
  frame(Step);
  EXPECT_TRUE(plat::findObjectsOfType<plat::DemolitionShatter>().empty()) << "the cut walls are gone";
  // Counted again once the walls are gone, to show that the fragments do not vanish with the wall
  // they came from.
  EXPECT_EQ(holder->transform().childCount(), 3);
}

TEST_F(PullTestMonoTest, APullAddsTheForceReachedSoFarEachStepAndAPressResetsIt) {
  Wall("Wall", {0, 0, 0}, 1, holder);
  SceneBuilder("Driver").add<PullTestMono>([this](PullTestMono& p) { p.ballPrefab = ball; }).build();
  ASSERT_EQ(holder->transform().childCount(), 1);
  plat::GameObject& fragment = holder->transform().getChild(0).gameObject();
  EXPECT_EQ(fragment.getComponent<plat::Rigidbody>(), nullptr);

  plat::InputDriver::moveTo(OnScreen(fragment.transform().position()));
  plat::InputDriver::press(0);
  frame(Step);  // the press is seen after this frame's step: the body is added
  auto* body = fragment.getComponent<plat::Rigidbody>();
  ASSERT_NE(body, nullptr);
  // Towards the camera along -z: each step adds the force so far, 0, 2, 4, ...
  float expected = 0.0f;
  // Each pass expects 100 * 0.02 * step = 2 * step more speed, so the velocity runs 0, -2, -6,
  // -12. The first pass adds nothing because the force starts at 0.
  for (int step = 0; step < 4; ++step) {
    frame(Step);
    expected -= 100.0f * Step * static_cast<float>(step);
    EXPECT_NEAR(body->velocity().z, expected, 1e-3f) << step;
  }
  plat::InputDriver::release(0);
  // Input is seen after the step of its frame, so this step can still pull; the velocity to
  // compare with is read after it.
  frame(Step);
  const float released = body->velocity().z;
  frame(Step);
  EXPECT_NEAR(body->velocity().z, released, 1e-3f) << "no pull without the button";

  // The pull has moved the fragment, so the pointer is aimed anew.
  plat::InputDriver::moveTo(OnScreen(fragment.transform().position()));
  plat::InputDriver::press(0);
  frame(Step);
  // The frame before saw the press and reset the force, and this step applies that 0. The next
  // step adds 100 * 0.02 * 1 = 2.
  frame(Step);
  EXPECT_NEAR(body->velocity().z, released, 1e-3f) << "a new press starts again from 0";
  frame(Step);
  EXPECT_NEAR(body->velocity().z, released - 2.0f, 1e-3f);
}

TEST_F(PullTestMonoTest, ARightPressThrowsABallFromTheCameraAlongTheRay) {
  SceneBuilder("Driver").add<PullTestMono>([this](PullTestMono& p) { p.ballPrefab = ball; }).build();
  plat::InputDriver::moveTo(OnScreen({0, 0, 0}));
  plat::InputDriver::press(1);
  frame(Step);
  std::vector<plat::Rigidbody*> thrown;
  // The prefab ball has a Rigidbody too, so the clone's name tells the thrown one apart.
  for (plat::Rigidbody* b : plat::findObjectsOfType<plat::Rigidbody>())
    if (b->gameObject().name() == "Ball(Clone)") thrown.push_back(b);
  ASSERT_EQ(thrown.size(), 1u);
  // Comparing whole vectors checks speed and direction at once: from (0, 0, -10) to the origin the
  // ray runs along +z.
  EXPECT_NEAR((thrown[0]->velocity() - plat::Vector3{0, 0, 100}).magnitude(), 0.0f, 1e-2f);
}

}  // namespace
}  // namespace TheGame::Scripts::test
