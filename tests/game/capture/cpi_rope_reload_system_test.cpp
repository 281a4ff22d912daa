// The capture-mode reload on the capture fixture level: key 4 re-arms a
// shooter whose hooks are all anchored with as many new hooks, laid out and
// mounted as at set-up, each playing its effect and carrying an activator,
// while the old hooks stay anchored; the camera gets a move with nothing to
// travel. Without a finished shooter, or without the key, nothing happens.

#include "game/capture/cpi_rope_reload_system.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "game/capture/cpi_cam_comp.hpp"
#include "game/capture/cpi_reload_comp.hpp"
#include "game/rope/rope_verlet_comp.hpp"
#include "game/shooter/rope_parent_comp.hpp"
#include "game/shooter/threw_rope_comp.hpp"
#include "platform/demolition/demolition_activator.hpp"
#include "platform/math/quaternion.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/scene/asset_folder.hpp"
#include "tests/game/capture/capture_test.hpp"

namespace TheGame::Scripts::test {
namespace {

using cpiScripts::CpiCamComp;
using cpiScripts::CpiReloadComp;
using Nuvak::Ecs::Entity;
using plat::Vector3;

class CpiRopeReloadSystemTest : public CaptureTest {
 protected:
  void SetUp() override {
    CaptureTest::SetUp();
    // Hooks with an anchoring effect that does not play by itself.
    const auto file = plat::AssetFolder::path() / "prefabs/Hook.prefab.json";
    plat::Json hook = plat::Json::parse(std::ifstream(file));
    hook["children"].push_back(
        {{"name", "Vfx"},
         {"components", {{{"type", "ParticleSystem"}, {"main", {{"playOnAwake", false}}}}}}});
    for (plat::Json& component : hook["components"])
      if (component["type"] == "RopeParentSerialized") component["component"]["vfx"] = "#hook/Vfx";
    std::ofstream(file) << hook.dump();
  }
  static bool VfxPlaying(Entity hook) { return hook.GetComponent<RopeParentComp>().vfx->isPlaying(); }
};

TEST_F(CpiRopeReloadSystemTest, KeyFourReArmsAFinishedShooterWithNewHooksLaidOutAsAtSetUp) {
  PlayCapture();
  ASSERT_TRUE(FireAndAnchor(0, -0.5f, 1.0f));
  ASSERT_TRUE(FireAndAnchor(0, 0.5f, 2.0f));
  frames(1);
  ASSERT_TRUE(Shooter(0).HasComponent<CpiReloadComp>());
  const std::vector<Entity> old = ShooterOf(0).ropes;
  std::vector<Vector3> oldPlaces;
  for (const Entity hook : old) oldPlaces.push_back(TransformOf(hook).position());

  frames(3);
  EXPECT_TRUE(Shooter(0).HasComponent<CpiReloadComp>()) << "the shooter waits for the key";
  PressKey(plat::KeyCode::Alpha4);
  EXPECT_FALSE(Shooter(0).HasComponent<CpiReloadComp>());
  const ShooterComp& sc = ShooterOf(0);
  EXPECT_EQ(sc.ropeIx, 0);
  EXPECT_EQ(sc.ropeCount, 0);
  ASSERT_EQ(sc.ropes.size(), old.size());
  for (std::size_t i = 0; i < old.size(); ++i) {
    const Entity hook = sc.ropes[i];
    EXPECT_NE(hook, old[i]);
    EXPECT_TRUE(VfxPlaying(hook)) << i;
    const auto* activator = TransformOf(hook).gameObject().getComponent<plat::DemolitionActivator>();
    ASSERT_NE(activator, nullptr) << i;
    EXPECT_EQ(activator->radius, C().destructionRadius);
    EXPECT_TRUE(activator->demolishCluster);
    EXPECT_EQ(activator->type, plat::DemolitionActivator::ActivatorType::OnTriggerEnter);
    const auto& rope =
        hook.GetComponent<RopeParentComp>().verletEntity.GetComponent<RopeVerlet::RopeVerletComp>();
    EXPECT_EQ(rope.endPointTransform.get(), sc.ropeEndTransform.get()) << i;
    EXPECT_EQ(rope.fourthTransform.get(), sc.ropeFourthTrans.get()) << i;
  }
  // Hook 0 on the gun, hook 1 beside the shooter's feet, as at set-up.
  const plat::Transform& mounted = TransformOf(sc.ropes[0]);
  EXPECT_EQ(mounted.parent(), sc.ropeEndTransform.get());
  EXPECT_NEAR(Vector3::distance(mounted.localPosition(), {0.0f, 0.0f, 0.5f}), 0.0f, 1e-5f);
  EXPECT_TRUE(mounted.gameObject().getComponent<plat::Rigidbody>()->isKinematic());
  const plat::Transform& shooter = TransformOf(Shooter(0));
  const plat::Transform& spare = TransformOf(sc.ropes[1]);
  EXPECT_NEAR(Vector3::distance(spare.position(), shooter.position() + Vector3{2.25f, 0.15f, 0.0f}), 0.0f,
              1e-4f);
  EXPECT_LT(plat::Quaternion::angle(spare.rotation(), plat::Quaternion::euler(90.0f, 0.0f, 0.0f)), 0.01f);

  for (std::size_t i = 0; i < old.size(); ++i) {
    EXPECT_TRUE(old[i].HasComponent<ThrewRopeComp>()) << "the old hooks stay anchored";
    EXPECT_LT(Vector3::distance(TransformOf(old[i]).position(), oldPlaces[i]), 0.5f);
  }
  EXPECT_FALSE(Shooter(1).HasComponent<CpiReloadComp>());
  EXPECT_EQ(ShooterOf(1).ropeIx, 0) << "a shooter that did not finish is left as it is";

  // The camera's new move has nothing to travel: key 2 only puts it at the walker.
  const Entity camera = Settings().camEntity->entity;
  ASSERT_TRUE(camera.HasComponent<CpiCamComp>());
  EXPECT_EQ(camera.GetComponent<CpiCamComp>().remainingDistance, 0.0f);
  EXPECT_EQ(camera.GetComponent<CpiCamComp>().speed, 0.0f);
  PressKey(plat::KeyCode::Alpha2);
  EXPECT_FALSE(camera.HasComponent<CpiCamComp>());
  EXPECT_EQ(TransformOf(camera).position(), Settings().camWalker.currentPos);
}

TEST_F(CpiRopeReloadSystemTest, KeyFourBeforeAShooterFinishedChangesNothing) {
  PlayCapture();
  ASSERT_TRUE(FireAndAnchor(0, -0.5f, 1.0f));
  const std::vector<Entity> hooks = ShooterOf(0).ropes;
  PressKey(plat::KeyCode::Alpha4);
  frames(1);
  EXPECT_EQ(ShooterOf(0).ropes, hooks);
  EXPECT_EQ(ShooterOf(0).ropeIx, 1);
  EXPECT_EQ(ShooterOf(0).ropeCount, 1);
}

}  // namespace
}  // namespace TheGame::Scripts::test
