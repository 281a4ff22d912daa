/*
 * Makes the gameplay library's types known to three registries. RegisterGameTypes gives components
 * and tags to the ECS TypeManager, while RegisterGameScriptTypes gives script classes to
 * ComponentRegistry under string names and upgrade kinds to AssetRegistry. The two functions are
 * separate entry points and neither calls the other, so a program that needs both sets must call
 * both. A component with an authoring class has an entry in each function, as ControllerComp and
 * ControllerSerialized do.
 */
#include "game/game_types.hpp"

#include "bridge/framework_types.hpp"
#include "ecs/type_manager.hpp"
#include "foundation/lines/line_renderer3d.hpp"
#include "game/building/building_creator_mono.hpp"
#include "game/building/wall_data_mono.hpp"
#include "game/camera/camera_initialize_tag.hpp"
#include "game/camera/camera_movement_comp.hpp"
#include "game/camera/camera_movement_serialized.hpp"
#include "game/camera/camera_permit_tag.hpp"
#include "game/camera/camera_sound_mono.hpp"
#include "game/camera/destruction_cam_tag.hpp"
#include "game/camera/destruction_cam_tag_serialized.hpp"
#include "game/capture/cpi_cam_comp.hpp"
#include "game/capture/cpi_detection_fix_comp.hpp"
#include "game/capture/cpi_pull_tag.hpp"
#include "game/capture/cpi_ragdoll_comp.hpp"
#include "game/capture/cpi_ragdoll_person_serialized.hpp"
#include "game/capture/cpi_ragdoll_person_tag.hpp"
#include "game/capture/cpi_ragdoll_serialized.hpp"
#include "game/capture/cpi_reload_comp.hpp"
#include "game/capture/cpi_transition_level_end_tag.hpp"
#include "game/capture/rope_pull_check_comp.hpp"
#include "game/capture/run_person_comp.hpp"
#include "game/capture/run_person_serialized.hpp"
#include "game/collectibles/collectible_canvas_target_tag.hpp"
#include "game/collectibles/collectible_comp.hpp"
#include "game/collectibles/collectible_serialized.hpp"
#include "game/collectibles/collectible_system.hpp"
#include "game/collectibles/collectible_target_serialized.hpp"
#include "game/collectibles/collectible_target_tag.hpp"
#include "game/collectibles/collectible_ui_comp.hpp"
#include "game/collectibles/collectible_ui_comp_serialized.hpp"
#include "game/collectibles/manual_collectible_comp.hpp"
#include "game/collectibles/manual_collectible_serialized.hpp"
#include "game/collectibles/player_move_comp.hpp"
#include "game/collectibles/player_move_serialized.hpp"
#include "game/controller/controller_comp.hpp"
#include "game/controller/controller_serialized.hpp"
#include "game/level/level_controller.hpp"
#include "game/level/level_settings_mono.hpp"
#include "game/level_end_panels/level_end_comp.hpp"
#include "game/level_end_panels/level_end_serialized.hpp"
#include "game/level_end_panels/percentage_comp.hpp"
#include "game/level_end_panels/percentage_serialized.hpp"
#include "game/level_end_panels/rewarded_comp.hpp"
#include "game/level_end_panels/rewarded_serialized.hpp"
#include "game/rope/rope_verlet_comp.hpp"
#include "game/rope/rope_verlet_serialized.hpp"
#include "game/shooter/destruction_permit_tag.hpp"
#include "game/shooter/prepare_rope_tag.hpp"
#include "game/shooter/rope_comp.hpp"
#include "game/shooter/rope_movement_comp.hpp"
#include "game/shooter/rope_movement_serialized.hpp"
#include "game/shooter/rope_parent_comp.hpp"
#include "game/shooter/rope_parent_serialized.hpp"
#include "game/shooter/rope_reload_comp.hpp"
#include "game/shooter/rope_serialized.hpp"
#include "game/shooter/shooter_comp.hpp"
#include "game/shooter/shooter_movement_comp.hpp"
#include "game/shooter/shooter_movement_serialized.hpp"
#include "game/shooter/shooter_serialized.hpp"
#include "game/shooter/threw_rope_comp.hpp"
#include "game/shooter/threw_rope_serialized.hpp"
#include "game/spline/bezier_spline.hpp"
#include "game/spline/spline_walker_test.hpp"
#include "game/spline/spline_walker_test_test_mono.hpp"
#include "game/test_scenes/parent_rigid_mono.hpp"
#include "game/test_scenes/pull_test_mono.hpp"
#include "game/test_scenes/tr_wind.hpp"
#include "game/tutorial/first_level_tut_comp.hpp"
#include "game/tutorial/first_level_tutorial_serialized.hpp"
#include "game/ui/continue_button_serialized.hpp"
#include "game/ui/continue_button_tag.hpp"
#include "game/ui/level_no_serialized.hpp"
#include "game/ui/level_no_text_tag.hpp"
#include "game/ui/pause_button_comp.hpp"
#include "game/ui/pause_button_serialized.hpp"
#include "game/ui/restart_button_serialized.hpp"
#include "game/ui/restart_button_tag.hpp"
#include "game/ui/setting_toggle_serialized.hpp"
#include "game/ui/settings_toggle_comp.hpp"
#include "game/upgrades/hook_upgrade.hpp"
#include "game/upgrades/income_upgrade.hpp"
#include "game/upgrades/radius_upgrade.hpp"
#include "game/upgrades/update_data_serialized.hpp"
#include "game/upgrades/update_data_tag.hpp"
#include "game/upgrades/upgrade_btn_comp.hpp"
#include "game/upgrades/upgrade_btn_serialized.hpp"
#include "game/upgrades/upgrade_card_comp.hpp"
#include "game/upgrades/upgrade_card_serialized.hpp"
#include "game/upgrades/upgrade_panel_comp.hpp"
#include "game/upgrades/upgrade_panel_serialized.hpp"
#include "game/upgrades/upgrade_settings_mono.hpp"
#include "platform/core/component_type.hpp"
#include "platform/scene/asset_type.hpp"
#include "shell/shell_types.hpp"

namespace TheGame::Scripts {

// Components and tags go through separate calls, so a topic with both takes at least two. A type
// derived from IComponent belongs in RegisterComponents and one derived from ITag in RegisterTags.
void RegisterGameTypes() {
  using Nuvak::Ecs::TypeManager;
  // In the order of their topics: controller, shooters and hooks, rope, coins,
  // camera, upgrades, level-end panels, tutorial, screens, capture mode.
  TypeManager::RegisterComponents<Controller::Components::ControllerComp>();
  // The level set-up fetches ShooterComp and ShooterMovementComp from the same entity: the first
  // receives the controller link and the ropes, the second the walk-back path and its timer.
  TypeManager::RegisterComponents<ShooterComp, ShooterMovementComp, RopeComp, RopeParentComp,
                                  RopeMovementComp, RopeReloadComp, ThrewRopeComp>();
  // CameraPermitTag is declared under game/camera but is registered here with the shooter tags,
  // not beside the camera tags further down.
  TypeManager::RegisterTags<PrepareRopeTag, CameraPermitTag, DestructionPermitTag>();
  TypeManager::RegisterComponents<RopeVerlet::RopeVerletComp>();
  // CollectedComp is nested in CollectibleSystem, which is why a system's header is included among
  // the component headers. PlayerMoveComp belongs to the sample and comes from another namespace.
  TypeManager::RegisterComponents<CollectibleComp, ManualCollectibleComp, CollectibleSystem::CollectedComp,
                                  CollectibleUIComp, NuvakGame::Collectibles::PlayerMoveComp>();
  // Both tags are needed because CollectibleTargetSerialized chooses between them at run time: the
  // canvas tag for an object with a RectTransform, the world tag otherwise.
  TypeManager::RegisterTags<CollectibleTargetTag, CollectibleCanvasTargetTag>();
  TypeManager::RegisterComponents<CameraMovementComp>();
  // DestructionCamTag has an authoring class in the function below; CameraInitializeTag has none
  // there.
  TypeManager::RegisterTags<CameraInitializeTag, DestructionCamTag>();
  TypeManager::RegisterComponents<UpgradePanelComp, UpgradeCardComp, UpgradeBtnComp>();
  TypeManager::RegisterTags<UpdateDataTag>();
  // PercentageComp is read through ControllerComp::percentageBar by both the level set-up and the
  // percentage calculator.
  TypeManager::RegisterComponents<LevelEndComp, PercentageComp>();
  TypeManager::RegisterComponents<FirstLevelTutComp>();
  // RewardedComp is declared with the level-end panels but is registered here among the screen
  // components.
  TypeManager::RegisterComponents<PauseButtonComp, SettingsToggleComp, RewardedComp>();
  TypeManager::RegisterTags<ContinueButtonTag, RestartButtonTag, LevelNoTextTag>();
  {
    using namespace cpiScripts;
    // The using directive ends with this block, which keeps the cpiScripts names out of the rest
    // of the function. Nothing here tests for capture mode, so these types are registered in
    // normal play too. CpiCamComp has no authoring class below; the controller set-up adds it to
    // the camera's entity.
    TypeManager::RegisterComponents<CpiCamComp, CpiDetectionFixComp, RopePullCheckComp, CpiReloadComp,
                                    CpiRagdollComp, RunPersonComp>();
    TypeManager::RegisterTags<CpiPullTag, CpiTransitionLevelEndTag, CpiRagdollPersonTag>();
  }
}

// Registers the framework's and the shell's script classes before its own, so a caller gets the
// three groups from one call.
void RegisterGameScriptTypes() {
  Nuvak::NuvakEcsYondraIntegration::RegisterFrameworkScriptTypes();
  RegisterShellTypes();
  using plat::ComponentRegistry;
  // The foundation registers no script class of its own; the hooks' ropes draw with it.
  ComponentRegistry::add<Nuvak::LineRenderer3D::LineRenderer3D>("LineRenderer3D");
  // Here and below, the string repeats the class name without its namespace. It is a separate
  // literal, so renaming a class does not change it, and two classes with the same name in
  // different namespaces would end up with the same string.
  ComponentRegistry::add<LevelController>("LevelController");
  ComponentRegistry::add<LevelSettingsMono>("LevelSettingsMono");
  ComponentRegistry::add<UpgradeSettingsMono>("UpgradeSettingsMono");
  // The level set-up reaches the spline through LevelSettings::camSpline, resets the camera on it
  // and takes the start walker from it.
  ComponentRegistry::add<NuvakPlugins::Spline::BezierSpline>("BezierSpline");
  ComponentRegistry::add<NuvakPlugins::Spline::SplineWalkerTest>("SplineWalkerTest");
  ComponentRegistry::add<SplineWalkerTestTestMono>("SplineWalkerTestTestMono");
  // The level set-up searches the scene for this class; a scene without one is logged and skipped.
  ComponentRegistry::add<DesignerScripts::BuildingCreatorMono>("BuildingCreatorMono");
  ComponentRegistry::add<DesignerScripts::WallDataMono>("WallDataMono");
  // SceneControllerEntity searches for this class, and the same object must also carry a
  // GameObjectEntity for its entity to be found.
  ComponentRegistry::add<ControllerSerialized>("ControllerSerialized");
  ComponentRegistry::add<ShooterSerialized>("ShooterSerialized");
  ComponentRegistry::add<ShooterMovementSerialized>("ShooterMovementSerialized");
  // The hook classes from here to ThrewRopeSerialized have no counterpart for RopeReloadComp,
  // although that component is registered above.
  ComponentRegistry::add<RopeSerialized>("RopeSerialized");
  ComponentRegistry::add<RopeParentSerialized>("RopeParentSerialized");
  ComponentRegistry::add<RopeMovementSerialized>("RopeMovementSerialized");
  ComponentRegistry::add<ThrewRopeSerialized>("ThrewRopeSerialized");
  ComponentRegistry::add<RopeVerlet::RopeVerletSerialized>("RopeVerletSerialized");
  ComponentRegistry::add<CameraMovementSerialized>("CameraMovementSerialized");
  ComponentRegistry::add<DestructionCamTagSerialized>("DestructionCamTagSerialized");
  ComponentRegistry::add<CameraSoundMono>("CameraSoundMono");
  // The percentage bar's class stands here between the camera and coin classes, while its
  // component is registered with the level-end panels.
  ComponentRegistry::add<PercentageSerialized>("PercentageSerialized");
  ComponentRegistry::add<CollectibleSerialized>("CollectibleSerialized");
  ComponentRegistry::add<ManualCollectibleSerialized>("ManualCollectibleSerialized");
  ComponentRegistry::add<CollectibleUICompSerialized>("CollectibleUICompSerialized");
  // One authoring class covers both target tags, so there is no separate entry for the canvas one.
  ComponentRegistry::add<CollectibleTargetSerialized>("CollectibleTargetSerialized");
  // Its authored playerSpeed, 10 by default, is copied over the component's speed when the
  // component data is requested.
  ComponentRegistry::add<NuvakGame::Collectibles::PlayerMoveSerialized>("PlayerMoveSerialized");
  ComponentRegistry::add<UpgradePanelSerialized>("UpgradePanelSerialized");
  ComponentRegistry::add<UpgradeCardSerialized>("UpgradeCardSerialized");
  ComponentRegistry::add<UpgradeBtnSerialized>("UpgradeBtnSerialized");
  ComponentRegistry::add<UpdateDataSerialized>("UpdateDataSerialized");
  ComponentRegistry::add<LevelEndSerialized>("LevelEndSerialized");
  ComponentRegistry::add<RewardedSerialized>("RewardedSerialized");
  ComponentRegistry::add<FirstLevelTutorialSerialized>("FirstLevelTutorialSerialized");
  ComponentRegistry::add<ContinueButtonSerialized>("ContinueButtonSerialized");
  ComponentRegistry::add<RestartButtonSerialized>("RestartButtonSerialized");
  // The name does not match its tag's pattern: the tag registered above is LevelNoTextTag.
  ComponentRegistry::add<LevelNoSerialized>("LevelNoSerialized");
  ComponentRegistry::add<PauseButtonSerialized>("PauseButtonSerialized");
  ComponentRegistry::add<SettingToggleSerialized>("SettingToggleSerialized");
  // This class and the next two come from game/test_scenes, yet they are registered
  // unconditionally with the rest.
  ComponentRegistry::add<PullTestMono>("PullTestMono");
  ComponentRegistry::add<DestructionTest::ParentRigidMono>("ParentRigidMono");
  ComponentRegistry::add<TrWind>("TrWind");
  // The capture-mode classes are likewise registered without a check of the mode.
  ComponentRegistry::add<cpiScripts::CpiRagdollSerialized>("CpiRagdollSerialized");
  ComponentRegistry::add<cpiScripts::CpiRagdollPersonSerialized>("CpiRagdollPersonSerialized");
  ComponentRegistry::add<cpiScripts::RunPersonSerialized>("RunPersonSerialized");
  // The upgrade kinds fill a card's upgrade field; their files name the kind.
  plat::AssetRegistry::addKind<UpgradeScriptable, HookUpgrade>();
  // The kinds share the base UpgradeScriptable, so one field of that type can hold a hook, income
  // or radius upgrade. A further kind needs its own call here.
  plat::AssetRegistry::addKind<UpgradeScriptable, IncomeUpgrade>();
  plat::AssetRegistry::addKind<UpgradeScriptable, RadiusUpgrade>();
}

}  // namespace TheGame::Scripts
