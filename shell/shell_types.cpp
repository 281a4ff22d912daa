/*
 * Connects type names in authored data to the C++ classes that implement them, through the
 * platform's component and asset registries. The platform's types go in first, then the shell's
 * scripts and its asset class. Registration has to come before loading data that uses these names.
 */
#include "shell/shell_types.hpp"

#include "platform/core/component_type.hpp"
#include "platform/scene/asset_type.hpp"
#include "platform/scene/platform_types.hpp"
#include "shell/ads/banner_background_mono.hpp"
#include "shell/analytics/controller_app_analytics.hpp"
#include "shell/creative/material_changer_mono.hpp"
#include "shell/creative/show_hide_mono.hpp"
#include "shell/devwindow/dev_stats_mono.hpp"
#include "shell/devwindow/dev_window.hpp"
#include "shell/devwindow/dev_window_listener.hpp"
#include "shell/haptics/vibration_manager.hpp"
#include "shell/levels/level_list_scriptable.hpp"
#include "shell/levels/loading_mono.hpp"
#include "shell/levels/prefab_references.hpp"
#include "shell/levels/scene_loader_mono.hpp"
#include "shell/localization/text_localization_mono.hpp"
#include "shell/localization/ui_mesh_text_localization_mono.hpp"
#include "shell/localization/world_mesh_text_localization_mono.hpp"
#include "shell/startup/preload.hpp"

namespace TheGame::Scripts {

void RegisterShellTypes() {
  plat::registerPlatformTypes();
  // The string, not the C++ identifier, is the name under which the class is registered. Renaming
  // a class can leave it alone, but changing the string breaks data that already uses it.
  plat::ComponentRegistry::add<Preload>("Preload");
  plat::ComponentRegistry::add<ControllerAppAnalytics>("ControllerAppAnalytics");
  plat::ComponentRegistry::add<PrefabReferences>("PrefabReferences");
  plat::ComponentRegistry::add<LoadingMono>("LoadingMono");
  // Nested and namespaced classes are registered without their qualifiers, so a new class needs a
  // string not yet used in this list.
  plat::ComponentRegistry::add<CustomSceneManager::SceneLoaderMono>("SceneLoaderMono");
  plat::ComponentRegistry::add<Services::Ads::BannerBackgroundMono>("BannerBackgroundMono");
  plat::ComponentRegistry::add<Services::VibrationManager>("VibrationManager");
  // The three text binders share a template but are separate classes with different target types,
  // so each needs its own entry.
  plat::ComponentRegistry::add<Localization::TextLocalizationMono>("TextLocalizationMono");
  plat::ComponentRegistry::add<Localization::WorldMeshTextLocalizationMono>("WorldMeshTextLocalizationMono");
  plat::ComponentRegistry::add<Localization::UIMeshTextLocalizationMono>("UIMeshTextLocalizationMono");
  plat::ComponentRegistry::add<DevWindow::DevWindow>("DevWindow");
  plat::ComponentRegistry::add<DevWindow::DevWindowListener>("DevWindowListener");
  plat::ComponentRegistry::add<DevWindow::DevStatsMono>("DevStatsMono");
  plat::ComponentRegistry::add<Creative::MaterialChangerMono>("MaterialChangerMono");
  plat::ComponentRegistry::add<Creative::ShowHideMono>("ShowHideMono");
  // Assets go to their own registry, and this call passes no name.
  plat::AssetRegistry::add<LevelListScriptable>();
}

}  // namespace TheGame::Scripts
