// The level's physics step and rope drawing with six hooks on a building of
// 300 fragments (two shooters of three hooks, ropes of 35 points):
//   - a fixed step while the six hooks fly (anchoring casts, ropes, physics);
//   - a fixed step while the six anchored hooks pull, the building coming apart
//     (the pull, ropes, physics), from a second into the pull;
//   - one frame's drawing of the six ropes.
// The level is played as a player would, through taps, up to the state measured.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "bench/game/bench_level.hpp"
#include "bridge/extensions/entity_extensions.hpp"
#include "ecs/d_time.hpp"
#include "game/camera/camera_moving.hpp"
#include "game/controller/controller_serialized.hpp"
#include "game/level/level_controller.hpp"
#include "game/level/level_settings_mono.hpp"
#include "game/rope/rope_verlet_system.hpp"
#include "game/shooter/model_animator.hpp"
#include "game/shooter/rope_movement_comp.hpp"
#include "game/shooter/rope_parent_comp.hpp"
#include "game/shooter/rope_reload_comp.hpp"
#include "game/shooter/shooter_comp.hpp"
#include "game/shooter/shooter_movement_comp.hpp"
#include "game/upgrades/upgrade_settings_mono.hpp"
#include "platform/core/find_objects.hpp"
#include "platform/core/player.hpp"
#include "platform/demolition/demolition_connectivity.hpp"
#include "platform/demolition/demolition_rigid.hpp"
#include "platform/input/input_driver.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/scene_manager.hpp"
#include "shell/constants/animation_constants.hpp"
#include "shell/player/player_data.hpp"

namespace {

using Nuvak::Ecs::Entity;
using plat::Vector3;
using TheGame::Scripts::LevelController;
using TheGame::Scripts::ShooterComp;
namespace Game = TheGame::Scripts;

constexpr int RopePoints = 35;

Nuvak::Ecs::SystemManager& Manager() { return *plat::findObjectOfType<LevelController>()->manager; }
Game::LevelSettings& Settings() { return plat::findObjectOfType<Game::LevelSettingsMono>()->levelSettings; }
Game::Controller::Components::ControllerComp& C() {
  return plat::findObjectOfType<Game::ControllerSerialized>()
      ->getComponent<Nuvak::NuvakEcsYondraIntegration::GameObjectEntity>()
      ->entity.GetComponent<Game::Controller::Components::ControllerComp>();
}
plat::Transform& TransformOf(Entity e) {
  return Nuvak::NuvakEcsYondraIntegration::EntityExtensions::GetTransform(e);
}

template <class F>
void RunUntil(F&& done, const char* what) {
  for (int frame = 0; frame < 3000; ++frame) {
    if (done()) return;
    plat::Player::frame();
  }
  throw std::runtime_error(std::string("the level never got to: ") + what);
}

bool Ready(Entity shooter) {
  const ShooterComp& sc = shooter.GetComponent<ShooterComp>();
  return C().activeShooter == shooter && !shooter.HasComponent<Game::RopeReloadComp>() &&
         !Game::CameraMoving(Settings()) &&
         Game::InState(Game::ModelAnimator(sc.characterModel), AnimationConstants::Character_Idle_State()) &&
         Game::InState(Game::ModelAnimator(sc.gunModel), AnimationConstants::Gun_Idle_State());
}

std::vector<Entity> Hooks() {
  std::vector<Entity> hooks;
  for (const Entity shooter : C().shooters)
    for (const Entity hook : shooter.GetComponent<ShooterComp>().ropes) hooks.push_back(hook);
  return hooks;
}

/// Gives every rope 35 points (laid out again by the next frame).
void LongRopes() {
  for (const Entity hook : Hooks())
    hook.GetComponent<Game::RopeParentComp>()
        .verletEntity.GetComponent<Game::RopeVerlet::RopeVerletComp>()
        .segmentLength = RopePoints;
  plat::Player::frame();
}

/// Loads the benchmark level with three hooks per shooter and destruction radius
/// 2, and starts the game.
void Play() {
  Game::PlayerData::SetDestructionRadiusLevel(1);
  Game::bench::BenchLevel::LoadScene();
  plat::findObjectOfType<Game::UpgradeSettingsMono>()->upgradeSettings.hookValues = {3};
  Game::bench::BenchLevel::Wake();
  plat::Player::frame();
  Manager().newState = LevelController::States::Game;
  plat::Player::frame();
}

void FixedStep() {
  Nuvak::Ecs::DTime::deltaTime = Nuvak::Ecs::DTime::fixedDeltaTime;
  Manager().FixedUpdate();
}

void BM_FixedStepSixHooksInFlight(benchmark::State& state) {
  const Game::bench::BenchLevel level;
  Play();
  // Each hook crawls high over the building towards a point far behind it: every
  // step casts for it and finds nothing.
  int i = 0;
  for (const Entity hook : Hooks()) {
    const Vector3 from{-2.5f + static_cast<float>(i++), 6.0f, -3.0f};
    TransformOf(hook).setParent(nullptr, true);
    TransformOf(hook).setPosition(from);
    TransformOf(hook).gameObject().getComponent<plat::Rigidbody>()->setIsKinematic(true);
    Game::RopeMovementComp m;
    m.shooter = C().shooters.front();
    m.startPos = from;
    m.endPos = from + Vector3{0, 0, 40};
    m.reachTimer = NuvakLib::Utils::Timer(1000.0f);
    m.hit.point = m.endPos;
    hook.AddComponent(m);
  }
  LongRopes();
  for (auto _ : state) FixedStep();
  state.counters["hooks"] = static_cast<double>(Hooks().size());
}
BENCHMARK(BM_FixedStepSixHooksInFlight)->Unit(benchmark::kMicrosecond);

void BM_FixedStepSixHooksPulling300Fragments(benchmark::State& state) {
  const Game::bench::BenchLevel level;
  Play();
  const std::array<std::array<Vector3, 3>, 2> targets = {{
      {{{-2.0f, 0.6f, -0.15f}, {-1.0f, 0.6f, -0.15f}, {-1.5f, 1.2f, -0.15f}}},
      {{{0.0f, 0.6f, 0.85f}, {1.0f, 0.6f, 0.85f}, {0.5f, 1.2f, 0.85f}}},
  }};
  for (std::size_t s = 0; s < 2; ++s)
    for (const Vector3& target : targets[s]) {
      const Entity shooter = C().shooters[s];
      RunUntil([&] { return Ready(shooter); }, "a shooter ready to fire");
      const Vector3 screen = plat::Camera::main()->worldToScreenPoint(target);
      plat::InputDriver::tap({screen.x, screen.y});
      plat::Player::frame();
    }
  RunUntil([] { return Manager().State == LevelController::States::Destruction; }, "the destruction");
  LongRopes();
  RunUntil([] { return !C().shooters.back().HasComponent<Game::ShooterMovementComp>(); },
           "the walk-back's end");
  for (int frame = 0; frame < 60; ++frame) plat::Player::frame();

  for (auto _ : state) FixedStep();
  const auto& list = Settings().building->rigidList;
  state.counters["activated"] = static_cast<double>(
      std::count_if(list.begin(), list.end(), [](const auto& r) { return r && r->activation.activated; }));
  state.counters["clusters"] = static_cast<double>(Settings().building->tempChildClusters.size());
}
BENCHMARK(BM_FixedStepSixHooksPulling300Fragments)->Unit(benchmark::kMicrosecond)->Iterations(100);

void BM_DrawSixRopes(benchmark::State& state) {
  const Game::bench::BenchLevel level;
  Play();
  LongRopes();
  Game::RopeVerlet::RopeVerletSystem* ropes = nullptr;
  for (auto& system : Manager().systems)
    if (auto* s = dynamic_cast<Game::RopeVerlet::RopeVerletSystem*>(system.get())) ropes = s;
  for (auto _ : state) ropes->Update();
}
BENCHMARK(BM_DrawSixRopes)->Unit(benchmark::kMicrosecond);

}  // namespace
