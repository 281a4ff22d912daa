/*
 * Turns the result event of a level into its lasting effects: progress, analytics, the next state
 * and a delayed popup. Awake finds the controller entity that Percentage later reads. Update
 * handles one result at most, because levelCompleted closes the event part for good, and leaves
 * the popup to a coroutine that waits out the event's delay.
 */
#include "game/level_end/level_end_system.hpp"

#include "base/log.hpp"
#include "bridge/authoring/game_object_entity.hpp"
#include "bridge/extensions/entity_extensions.hpp"
#include "ecs/coroutines/wait.hpp"
#include "ecs/system_manager.hpp"
#include "game/controller/controller_comp.hpp"
#include "game/controller/controller_serialized.hpp"
#include "game/level/level_controller.hpp"
#include "game/level_end/level_complete_event.hpp"
#include "game/level_end/level_failed_event.hpp"
#include "game/level_end_panels/level_end_comp.hpp"
#include "platform/core/find_objects.hpp"
#include "shell/analytics/analytics_service.hpp"
#include "shell/levels/custom_scene_manager.hpp"

namespace TheGame::Scripts {

using Controller::Components::ControllerComp;
using Nuvak::Ecs::Entity;
using Nuvak::NuvakEcsYondraIntegration::GameObjectEntity;
using Services::Analytics::AnalyticsService;
using States = LevelController::States;
namespace EntityExtensions = Nuvak::NuvakEcsYondraIntegration::EntityExtensions;
namespace Wait = NuvakLib::Coroutines::Wait;

void LevelEndSystem::Awake() {
  const auto* controller = plat::findObjectOfType<ControllerSerialized>();
  const auto* entity = controller != nullptr ? controller->getComponent<GameObjectEntity>() : nullptr;
  // Without the controller the system still runs: controllerEntity stays null and results are
  // reported with 0 percent.
  if (entity == nullptr) {
    base::Log::error("LevelEndSystem: the scene has no ControllerSerialized object with a GameObjectEntity");
    return;
  }
  controllerEntity = entity->entity;
}

void LevelEndSystem::Update() {
  // Tested before the levelCompleted exit, so the start report does not depend on whether a result
  // has come in.
  if (manager->State == States::Game && sendLevelStart) {
    sendLevelStart = false;
    AnalyticsService::SendLevelStarted(CustomSceneManager::currentLevel);
  }
  if (levelCompleted) return;

  // The return inside the loop drops further events of the same dispatch, so two complete events
  // unlock and report only once. Returning also keeps the failed loop below from running after a
  // win.
  for (const LevelCompleteEvent e : ListenEvent<LevelCompleteEvent>()) {
    levelCompleted = true;
    CustomSceneManager::LevelComplete();
    AnalyticsService::SendLevelComplete(CustomSceneManager::currentLevel, Percentage());
    manager->newState = States::LevelCompleted;
    // The delay is passed by value, so the coroutine does not depend on the event after this
    // frame.
    StartCoroutine(LevelComplete(e.delay));
    return;
  }
  // A loss is reported and shown but, unlike a win, makes no LevelComplete call, so progress is
  // left alone.
  for (const LevelFailedEvent e : ListenEvent<LevelFailedEvent>()) {
    levelCompleted = true;
    AnalyticsService::SendLevelFailed(CustomSceneManager::currentLevel, Percentage());
    manager->newState = States::LevelFailed;
    StartCoroutine(LevelFailed(e.delay, e.failCount));
    return;
  }
}

float LevelEndSystem::Percentage() const {
  // A scene without a controller was logged at Awake.
  if (!controllerEntity.IsAlive()) return 0.0f;
  return static_cast<float>(controllerEntity.GetComponent<ControllerComp>().destructionPercentage);
}

base::Enumerator LevelEndSystem::LevelComplete(float delay) {
  co_yield Wait::Seconds(delay);
  GameObjectEntity::CreateEntityRecursive(*world, *prefabReferences->levelCompletePopup);
}

// The skip button was hidden when the popup was authored, so it has to be shown here, after the
// popup's entities exist. With failCount 2 the routine stops at the check; with 3 it goes on,
// provided the popup has a LevelEndComp. A button that was not authored is a null entity and fails
// IsAlive.
base::Enumerator LevelEndSystem::LevelFailed(float delay, std::int32_t failCount) {
  co_yield Wait::Seconds(delay);
  const Entity popup = GameObjectEntity::CreateEntityRecursive(*world, *prefabReferences->levelFailedPopup);
  if (failCount <= SkipOfferFailCount || popup.IsNull() || !popup.HasComponent<LevelEndComp>()) co_return;
  const Entity skip = popup.GetComponent<LevelEndComp>().levelSkipBtn;
  if (skip.IsAlive()) EntityExtensions::GetGameObject(skip).setActive(true);
}

}  // namespace TheGame::Scripts
