// The tap test on the fixture level: which taps fire the active shooter's next
// hook, and the hit a fired hook aims at.

#include "game/shooter/shooter_idle_system.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "game/camera/camera_movement_comp.hpp"
#include "game/shooter/model_animator.hpp"
#include "game/shooter/prepare_rope_tag.hpp"
#include "game/shooter/rope_movement_comp.hpp"
#include "platform/physics/collider.hpp"
#include "shell/constants/animation_constants.hpp"
#include "shell/constants/physics_layers.hpp"
#include "tests/game/level_play.hpp"

namespace TheGame::Scripts::test {
namespace {

using plat::Vector3;

// Taps a started level once under varied conditions and tells from ropeIx whether a hook was
// fired. The table test changes one condition per row, in the scene file or in the running level,
// and expects the other shooter to stay untouched. The second test follows one successful shot and
// compares the stored hit with the tapped point and with the hit handed to the flying hook.
class ShooterIdleSystemTest : public LevelPlayTest {};

TEST_F(ShooterIdleSystemTest, OnlyAPermittedTapOffTheUiOnTheBuildingFiresAnIdleShooter) {
  // A full-screen image over everything.
  WriteLevel("Covered", [](plat::Json& scene) {
    // Anchors from 0 to 1 with no extra size stretch the image over the whole canvas, so the tap
    // on the building lands on the UI first.
    Node(scene, "canvas")["children"].push_back({{"name", "Cover"},
                                                 {"rect",
                                                  {{"anchorMin", {0, 0}},
                                                   {"anchorMax", {1, 1}},
                                                   {"pivot", {0.5, 0.5}},
                                                   {"pos", {0, 0}},
                                                   {"size", {0, 0}}}},
                                                 {"components", {{{"type", "Image"}}}}});
  });
  // A main camera without an entity: nothing can be moving it.
  WriteLevel("BareCamera", [](plat::Json& scene) {
    plat::Json& components = Node(scene, "camera")["components"];
    // remove_if only moves the kept components to the front; erase then cuts off the rest.
    components.erase(std::remove_if(components.begin(), components.end(),
                                    [](const plat::Json& c) { return c["type"] == "GameObjectEntity"; }),
                     components.end());
  });
  struct Case {
    const char* what;
    const char* scene;
    std::function<void()> before;
    Vector3 tap;
    // The expected ropeIx after the tap, including hooks counted before it. The reloading row
    // therefore expects 1 and the row without hooks 2, although their taps fire nothing.
    int hooksFired;
  };
  const Vector3 onTheBuilding{-0.5f, 1.0f, BuildingFrontZ};
  const Case cases[] = {
      {"a tap on the building", "Level01", [] {}, onTheBuilding, 1},
      {"a tap beside it", "Level01", [] {}, {6, 8, BuildingFrontZ}, 0},
      {"a tap over the UI", "Covered", [] {}, onTheBuilding, 0},
      {"a tap with a camera without entity", "BareCamera", [] {}, onTheBuilding, 1},
      {"taps not permitted yet", "Level01", [] { C().tutorialClickPermit = false; }, onTheBuilding, 0},
      {"the camera moving", "Level01",
       [] {
         CameraMovementComp move;
         move.spline = Settings().camSpline;
         // At speed 1 a distance of 100 cannot be used up in the single frame that runs, so the
         // camera is still moving when the tap is tested.
         move.remainingDistance = 100;
         move.speed = 1;
         Settings().camEntity->entity.AddComponent(move);
       },
       onTheBuilding, 0},
      {"the character still firing", "Level01",
       [] { ModelAnimator(ShooterOf(0).characterModel).play(AnimationConstants::Character_fire_State()); },
       onTheBuilding, 0},
      {"the gun turning", "Level01",
       [] { ModelAnimator(ShooterOf(0).gunModel).play(AnimationConstants::Gun_Turn_State()); }, onTheBuilding,
       0},
      {"the shooter reloading", "Level01", [] { FireAt(0.5f, 1.0f); }, onTheBuilding, 1},
      {"no hooks left", "Level01", [] { ShooterOf(0).ropeIx = 2; }, onTheBuilding, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Play(c.scene);
    // Runs after Play, because it changes the live entities and animators, and before the tap that
    // has to meet the changed state.
    c.before();
    TapAt(c.tap);
    // One frame is enough to take the tap. More frames could let a reload or an animation end and
    // blur what blocked the shot.
    frames(1);
    EXPECT_EQ(ShooterOf(0).ropeIx, c.hooksFired);
    EXPECT_EQ(ShooterOf(1).ropeIx, 0) << "only the active shooter fires";
  }
}

TEST_F(ShooterIdleSystemTest, TheFiredHookAimsAtTheTappedPointOfTheBuilding) {
  Play();
  // FireAt takes only x and y; the z of the building's front is needed here for the comparison
  // with the hit.
  const Vector3 tapped{0.5f, 2.0f, BuildingFrontZ};
  FireAt(tapped.x, tapped.y);
  const ShooterComp& sc = ShooterOf(0);
  // Stops here if nothing was fired, as ropeHit would then not come from this tap.
  ASSERT_EQ(sc.ropeIx, 1);
  EXPECT_LT(Vector3::distance(sc.ropeHit.point, tapped), 0.01f);
  EXPECT_NEAR(sc.ropeHit.normal.z, -1.0f, 1e-3f) << "the front faces the shooters";
  // Has to hold before the next line reads the layer through the collider.
  ASSERT_TRUE(sc.ropeHit.collider);
  EXPECT_EQ(sc.ropeHit.collider->gameObject().layer(), PhysicsLayers::DestructableLayer());
  EXPECT_EQ(Hook(0, 0).GetComponent<RopeMovementComp>().hit.point, sc.ropeHit.point);
  EXPECT_FALSE(Shooter(0).HasTag<PrepareRopeTag>()) << "the mark lasts for the firing only";
}

}  // namespace
}  // namespace TheGame::Scripts::test
