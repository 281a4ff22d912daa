/*
 * Sets up one level: which systems run, in what order and in which level states, and which shared
 * objects they find by type. One hook fills the system manager, with a normal or a capture-mode
 * block in the middle of a common list. The other picks or builds the shared objects, hands them
 * to the same manager and requests the first state. Each looks up the scene's settings object for
 * itself, so neither relies on the other having run first.
 */
#include "game/level/level_controller.hpp"

#include <memory>

#include "base/log.hpp"
#include "bridge/camera/camera_system.hpp"
#include "bridge/input/input_system.hpp"
#include "bridge/physics/collision_system.hpp"
#include "bridge/physics/physics_system.hpp"
#include "bridge/physics/trigger_system.hpp"
#include "bridge/systems/call_later_system.hpp"
#include "bridge/systems/destroy_system.hpp"
#include "bridge/systems/level_loading_system.hpp"
#include "bridge/systems/parent_system.hpp"
#include "bridge/systems/transform_system.hpp"
#include "bridge/tween/tween_system.hpp"
#include "bridge/ui/ui_system.hpp"
#include "game/anchoring/destruction_permit_system.hpp"
#include "game/anchoring/rope_detection_system.hpp"
#include "game/anchoring/rope_pull_system.hpp"
#include "game/anchoring/shooter_movement_system.hpp"
#include "game/camera/camera_initialize_system.hpp"
#include "game/camera/camera_movement_system.hpp"
#include "game/camera/camera_permit_system.hpp"
#include "game/capture/cpi_camera_movement_system.hpp"
#include "game/capture/cpi_detection_fix_system.hpp"
#include "game/capture/cpi_level_end.hpp"
#include "game/capture/cpi_ragdoll_system.hpp"
#include "game/capture/cpi_rope_detection_system.hpp"
#include "game/capture/cpi_rope_pull_check.hpp"
#include "game/capture/cpi_rope_pull_system.hpp"
#include "game/capture/cpi_rope_reload_system.hpp"
#include "game/capture/cpi_run_person_system.hpp"
#include "game/collectibles/collectible_system.hpp"
#include "game/controller/controller_initialize_system.hpp"
#include "game/destruction/destruction_feed_back_system.hpp"
#include "game/destruction/destruction_percentage_calculator_system.hpp"
#include "game/level/level_settings_mono.hpp"
#include "game/level_end/level_end_permit_system.hpp"
#include "game/level_end/level_end_system.hpp"
#include "game/level_end/level_end_transition_system.hpp"
#include "game/rope/rope_verlet_system.hpp"
#include "game/shooter/rope_initialize_system.hpp"
#include "game/shooter/rope_movement_system.hpp"
#include "game/shooter/rope_reload_system.hpp"
#include "game/shooter/shooter_idle_system.hpp"
#include "game/shooter/shooter_selection_system.hpp"
#include "game/tools/creative_mode_activation_system.hpp"
#include "game/tools/creative_system.hpp"
#include "game/tutorial/first_level_tutorial_system.hpp"
#include "game/ui/in_game_ui_system.hpp"
#include "game/ui/level_complete_ui_system.hpp"
#include "game/ui/level_failed_ui_system.hpp"
#include "game/ui/pause_ui_system.hpp"
#include "game/ui/rate_us_system.hpp"
#include "game/ui/start_ui_system.hpp"
#include "game/upgrades/upgrade_settings_mono.hpp"
#include "game/upgrades/upgrade_system.hpp"
#include "platform/core/destroy.hpp"
#include "platform/core/find_objects.hpp"
#include "platform/ui/ui_event_system.hpp"
#include "shell/creative/test_system.hpp"
#include "shell/devwindow/dev_window_system.hpp"
#include "shell/remote/remote_config_wrapper.hpp"

namespace TheGame::Scripts {

namespace {

namespace Integration = Nuvak::NuvakEcsYondraIntegration;

// A braced list such as {S::Start} lives only until the end of the calling statement, so AddSystem
// has to take the states in during the call; the named sets in States are static and outlast it.
template <class S>
void Add(Nuvak::Ecs::SystemManager& manager, std::initializer_list<int> states) {
  manager.AddSystem(std::make_unique<S>(), states);
}

// A scene without a LevelSettingsMono counts as normal mode, which agrees with the cpiMode default
// of false in the settings OnInject builds for such a scene.
bool CaptureMode() {
  const auto* settings = plat::findObjectOfType<LevelSettingsMono>();
  return settings != nullptr && settings->levelSettings.cpiMode;
}

}  // namespace

// Moving a row changes which results a system sees from this frame and which from the one before.
// The state list decides only whether a system runs, not its place in the order.
void LevelController::AddSystems() {
  using S = States;
  Nuvak::Ecs::SystemManager& m = *manager;
  Add<Integration::Systems::LevelLoadingSystem>(m, S::All);
  Add<Integration::Systems::CallLaterSystem>(m, S::All);
  Add<Integration::Input::InputSystem>(m, S::InputState);
  Add<Integration::UI::UISystem>(m, S::All);
  Add<Integration::PhysicsIntegration::TriggerSystem>(m, S::All);
  Add<Integration::PhysicsIntegration::CollisionSystem>(m, S::All);
  Add<UI::StartUI::StartUISystem>(m, {S::Start});
  Add<UI::InGameUI::InGameUISystem>(m, S::InputState);
  Add<UI::PauseUI::PauseUISystem>(m, {S::Paused});
  Add<DevWindow::DevWindowSystem>(m, {S::Paused});
  Add<Other::RateUsSystem>(m, {S::Game});
  Add<ControllerInitializeSystem>(m, S::All);
  Add<FirstLevelTutorialSystem>(m, {S::Game, S::Destruction});
  Add<ShooterIdleSystem>(m, {S::Game});
  Add<ShooterSelectionSystem>(m, {S::Game});

  // Both blocks contain the rope initialize, movement and reload systems and the percentage
  // calculator, but here every row runs in Game, while the normal block runs the calculator in
  // Destruction. A change to one of these four has to hold in both modes.
  if (CaptureMode()) {
    Add<cpiScripts::CpiCameraMovementSystem>(m, {S::Game});
    Add<cpiScripts::CpiRopeReloadSystem>(m, {S::Game});
    Add<RopeInitializeSystem>(m, {S::Game});
    Add<RopeMovementSystem>(m, {S::Game});
    Add<cpiScripts::CpiRopeDetectionSystem>(m, {S::Game});
    Add<cpiScripts::CpiDetectionFixSystem>(m, {S::Game});
    Add<RopeReloadSystem>(m, {S::Game});
    Add<cpiScripts::CpiRopePullCheck>(m, {S::Game});
    Add<cpiScripts::CpiRopePullSystem>(m, {S::Game});
    Add<DestructionPercentageCalculatorSystem>(m, {S::Game});
    Add<cpiScripts::CpiLevelEnd>(m, {S::Game});
  } else {
    Add<CameraPermitSystem>(m, S::PhysicsState);
    Add<CameraInitializeSystem>(m, S::PhysicsState);
    Add<CameraMovementSystem>(m, S::PhysicsState);
    Add<RopeInitializeSystem>(m, {S::Game});
    Add<RopeMovementSystem>(m, {S::Game});
    Add<RopeDetectionSystem>(m, {S::Game});
    Add<RopeReloadSystem>(m, {S::Game});
    Add<DestructionPermitSystem>(m, {S::Game});
    // The rows above tagged with Game alone stop once the level is in Destruction; the camera rows
    // go on, since PhysicsState covers both states.
    Add<ShooterMovementSystem>(m, {S::Destruction});
    Add<RopePullSystem>(m, {S::Destruction});
    Add<DestructionPercentageCalculatorSystem>(m, {S::Destruction});
    Add<LevelEndPermitSystem>(m, {S::Destruction});
    Add<LevelEndTransitionSystem>(m, {S::LevelEndTransition});
  }

  // These two are registered in both modes despite their namespace, so a normal level runs them as
  // well.
  Add<cpiScripts::CpiRagdollSystem>(m, S::PhysicsState);
  Add<cpiScripts::CpiRunPersonSystem>(m, S::All);
  Add<DestructionFeedBackSystem>(m, S::All);
  Add<RopeVerlet::RopeVerletSystem>(m, S::All);
  Add<UpgradeSystem>(m, S::All);
  Add<CreativeMode::TestSystem>(m, {S::Game});
  Add<CreativeMode::CreativeModeActivationSystem>(m, {S::Paused});
  Add<CreativeMode::CreativeSystem>(m, S::All);
  Add<UI::LevelCompleteUI::LevelCompleteUISystem>(m, {S::LevelCompleted});
  Add<UI::LevelFailedUI::LevelFailedUISystem>(m, {S::LevelFailed});
  // From here to the destroy row the systems come after the gameplay blocks, so they work on what
  // those did in the same frame, and they keep running while the level is paused.
  Add<Nuvak::Tween::TweenSystem>(m, S::All);
  Add<Integration::Systems::TransformSystem>(m, S::All);
  Add<Integration::Systems::ParentSystem>(m, S::All);
  Add<Nuvak::CameraSystems::CameraSystem>(m, S::All);
  Add<Integration::Systems::DestroySystem>(m, S::All);
  // Constructed with sendLevelStart set.
  Add<LevelEndSystem>(m, S::All);
  Add<CollectibleSystem>(m, S::All);
  // Last in the frame, and left out of Start, Paused and the two result states.
  Add<Integration::PhysicsIntegration::PhysicsSystem>(m, S::PhysicsState);
}

// What is built here lives in the controller's optional members and lasts no longer than the
// controller; another call replaces the contents through emplace.
void LevelController::OnInject() {
  auto* settingsMono = plat::findObjectOfType<LevelSettingsMono>();
  // Held by reference, so the scene's own settings object is injected when there is one.
  LevelSettings& settings =
      settingsMono != nullptr ? settingsMono->levelSettings : defaultLevelSettings.emplace();

  auto* upgradesMono = plat::findObjectOfType<UpgradeSettingsMono>();
  UpgradeSettings* upgrades =
      upgradesMono != nullptr ? &upgradesMono->upgradeSettings : &ownUpgradeSettings.emplace();
  // Remote tables go into ownUpgradeSettings, replacing any empty ones just made there and leaving
  // the scene's tables unchanged. The pointer must be settled before the Inject below.
  if (std::optional<UpgradeSettings> remote = GrennixHelper::RemoteConfigWrapper::RemoteUpgradeSettings())
    upgrades = &ownUpgradeSettings.emplace(std::move(*remote));

  manager->Inject(*upgrades);
  manager->Inject(settings);
  // Without templates the level still starts, with the error logged and no PrefabReferences
  // injected.
  if (prefabReferences)
    manager->Inject(*prefabReferences);
  else
    base::Log::error("LevelController on " + gameObject().name() + ": no PrefabReferences to inject");
  manager->Inject(temp.emplace(TempBufferSize, TempBufferSize));
  manager->Inject(levelState.emplace());
  manager->newState = States::Start;

  const std::vector<plat::UiEventSystem*> eventSystems = plat::findObjectsOfType<plat::UiEventSystem>();
  // This also covers an empty list, where size() - 1 would wrap around to a huge count.
  if (eventSystems.size() < 2) return;
  // With three unflagged systems this is 2: the first two go and the last stays. If the first is
  // flagged, it is skipped and the other two go. If all are flagged, none is destroyed.
  const std::size_t toDestroy = eventSystems.size() - 1;
  std::size_t destroyed = 0;
  for (plat::UiEventSystem* eventSystem : eventSystems) {
    if (destroyed >= toDestroy) break;
    const auto flags = static_cast<std::uint32_t>(eventSystem->hideFlags());
    // Every bit is required: flags of 0x30 lack 0x04 and do not protect the object.
    if ((flags & KeptEventSystemFlags) == KeptEventSystemFlags) continue;
    plat::destroy(eventSystem->gameObject());
    ++destroyed;
  }
}

}  // namespace TheGame::Scripts
