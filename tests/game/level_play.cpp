/*
 * Drives a loaded level for tests: it switches the level to Game, finds the controller, shooters
 * and hooks behind it, and turns building points into screen taps. Every lookup starts again from
 * the loaded scene and keeps nothing between calls, so the scene has to be loaded first. A shot
 * goes from a world point through the main camera to a tap, and one frame then lets the level
 * react.
 */
#include "tests/game/level_play.hpp"

#include <cstddef>

#include "bridge/authoring/game_object_entity.hpp"
#include "bridge/extensions/entity_extensions.hpp"
#include "game/camera/camera_moving.hpp"
#include "game/controller/controller_serialized.hpp"
#include "game/level/level_settings_mono.hpp"
#include "game/shooter/model_animator.hpp"
#include "game/shooter/rope_reload_comp.hpp"
#include "platform/core/find_objects.hpp"
#include "platform/input/input_driver.hpp"
#include "platform/render/camera.hpp"
#include "shell/constants/animation_constants.hpp"

namespace TheGame::Scripts::test {

using Nuvak::Ecs::Entity;

void LevelPlayTest::Play(const std::string& scene) {
  Load(scene);
  Manager().newState = LevelController::States::Game;
  frames(1);
}

LevelController& LevelPlayTest::Host() { return *plat::findObjectOfType<LevelController>(); }

LevelSettings& LevelPlayTest::Settings() {
  return plat::findObjectOfType<LevelSettingsMono>()->levelSettings;
}

Entity LevelPlayTest::Controller() {
  return plat::findObjectOfType<ControllerSerialized>()
      ->getComponent<Nuvak::NuvakEcsYondraIntegration::GameObjectEntity>()
      ->entity;
}

Controller::Components::ControllerComp& LevelPlayTest::C() {
  return Controller().GetComponent<Controller::Components::ControllerComp>();
}

// The firing order is the order of the controller's shooters list. An index outside it throws from
// at(), a negative one too, since the cast makes it huge.
Entity LevelPlayTest::Shooter(int index) { return C().shooters.at(static_cast<std::size_t>(index)); }

ShooterComp& LevelPlayTest::ShooterOf(int index) { return Shooter(index).GetComponent<ShooterComp>(); }

Entity LevelPlayTest::Hook(int shooter, int index) {
  return ShooterOf(shooter).ropes.at(static_cast<std::size_t>(index));
}

plat::Transform& LevelPlayTest::TransformOf(Entity entity) {
  return Nuvak::NuvakEcsYondraIntegration::EntityExtensions::GetTransform(entity);
}

plat::Vector3 LevelPlayTest::ScreenPointOf(plat::Vector3 world) {
  return plat::Camera::main()->worldToScreenPoint(world);
}

void LevelPlayTest::TapAt(plat::Vector3 world) {
  // Only x and y of the screen point go into the tap; its z is dropped.
  const plat::Vector3 screen = ScreenPointOf(world);
  plat::InputDriver::tap({screen.x, screen.y});
}

void LevelPlayTest::FireAt(float x, float y) {
  TapAt({x, y, BuildingFrontZ});
  frames(1);
}

bool LevelPlayTest::FireWhenReady(int shooter, float x, float y) {
  // When the wait fails, no tap is sent and no further frame is run here.
  if (!runUntil([shooter] { return Ready(shooter); })) return false;
  FireAt(x, y);
  return true;
}

// The qualifier picks the free function; the bare name would find this member, which takes no
// argument.
bool LevelPlayTest::CameraMoving() { return Scripts::CameraMoving(Settings()); }

bool LevelPlayTest::ModelsIdle(Entity shooter) {
  const ShooterComp& sc = shooter.GetComponent<ShooterComp>();
  return InState(ModelAnimator(sc.characterModel), AnimationConstants::Character_Idle_State()) &&
         InState(ModelAnimator(sc.gunModel), AnimationConstants::Gun_Idle_State());
}

bool LevelPlayTest::Ready(int shooter) {
  const Entity s = Shooter(shooter);
  return C().activeShooter == s && !s.HasComponent<RopeReloadComp>() && !CameraMoving() && ModelsIdle(s);
}

}  // namespace TheGame::Scripts::test
