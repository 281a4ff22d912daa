/*
 * Runs a level by passing the engine's script calls on to the system manager. Waking builds the
 * world and the manager and takes them through set-up; the later calls set the shared time step
 * first, so that systems read the step of the phase they run in.
 */
#include "bridge/level/easy_level_controller.hpp"

#include "bridge/level/engine_hooks_binding.hpp"
#include "ecs/d_time.hpp"
#include "platform/core/time.hpp"

namespace NuvakEcsYondra {

using Nuvak::Ecs::DTime;

void EasyLevelController::awake() {
  Nuvak::NuvakEcsYondraIntegration::InstallEngineHooks();
  world = std::make_unique<Nuvak::Ecs::World>();
  manager = std::make_unique<Nuvak::Ecs::SystemManager>(*world);
  // Systems and shared objects must both be registered before the injections are handled.
  AddSystems();
  OnInject();
  manager->HandleInjections();
  manager->PreAwake();
  manager->Awake();
  DTime::fixedDeltaTime = plat::Time::fixedDeltaTime();
}

// A wake that failed before the manager existed leaves nothing to forward to.

base::Enumerator EasyLevelController::start() {
  if (manager) manager->Start();
  return {};
}

void EasyLevelController::update() {
  if (!manager) return;
  DTime::deltaTime = plat::Time::deltaTime();
  manager->Update();
}

void EasyLevelController::fixedUpdate() {
  if (!manager) return;
  // Systems read deltaTime in either kind of update, so here it has to hold the fixed step.
  DTime::deltaTime = DTime::fixedDeltaTime;
  manager->FixedUpdate();
}

void EasyLevelController::lateUpdate() {
  if (!manager) return;
  DTime::deltaTime = plat::Time::deltaTime();
  manager->LateUpdate();
}

void EasyLevelController::onDestroy() {
  if (manager) manager->OnDestroy();
}

}  // namespace NuvakEcsYondra
