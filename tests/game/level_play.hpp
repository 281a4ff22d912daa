#pragma once
// A fixture for tests that play the fixture level: it is loaded, switched to
// Game and driven frame by frame, taps reach it through plat::InputDriver at
// the screen points where the main camera shows points of the building.
//
// The fixture building stands at z = 0 (two walls of two pieces, x from -1 to
// 1, y from 0 to 3, 0.3 thick); its front, facing the shooters at z = -6, is
// the plane z = -0.15.

#include <string>

#include "ecs/entity.hpp"
#include "ecs/world.hpp"
#include "game/controller/controller_comp.hpp"
#include "game/level/level_controller.hpp"
#include "game/level/level_settings.hpp"
#include "game/shooter/shooter_comp.hpp"
#include "platform/math/vector3.hpp"
#include "tests/game/game_test.hpp"

namespace TheGame::Scripts::test {

class LevelPlayTest : public GameTest {
 protected:
  static constexpr float BuildingFrontZ = -0.15f;

  /// Loads the scene and runs its first frame in Game.
  void Play(const std::string& scene = "Level01");

  static LevelController& Host();
  static Nuvak::Ecs::SystemManager& Manager() { return *Host().manager; }
  /// The level's system of that type.
  template <class S>
  static S& System() {
    for (auto& system : Manager().systems)
      if (auto* s = dynamic_cast<S*>(system.get())) return *s;
    throw std::runtime_error("the level has no such system");
  }
  static LevelSettings& Settings();
  static Nuvak::Ecs::Entity Controller();
  static Controller::Components::ControllerComp& C();
  /// The shooters in firing order, and their hooks.
  static Nuvak::Ecs::Entity Shooter(int index);
  static ShooterComp& ShooterOf(int index);
  static Nuvak::Ecs::Entity Hook(int shooter, int index);
  static plat::Transform& TransformOf(Nuvak::Ecs::Entity entity);

  /// Where the main camera shows the world point, in pixels.
  static plat::Vector3 ScreenPointOf(plat::Vector3 world);
  /// A tap (press and release in the next frame) where the camera shows the point.
  static void TapAt(plat::Vector3 world);
  /// TapAt a point of the building's front, then one frame.
  static void FireAt(float x, float y);
  /// Waits until the shooter takes a tap (it is active, not reloading, its models
  /// idle, the camera still), then FireAt; false when it never got ready.
  static bool FireWhenReady(int shooter, float x, float y);

  static bool CameraMoving();
  /// Both of the shooter's models are in their idle states.
  static bool ModelsIdle(Nuvak::Ecs::Entity shooter);
  static bool Ready(int shooter);
};

}  // namespace TheGame::Scripts::test
