/*
 * Hands one reset callback per piece of static shell state to base::ProcessState, after the
 * foundation's own registrations. Registering changes none of that state; the callbacks act when
 * the resets are run. A shell class that gains static state needs an entry here, or its values
 * carry over from one test to the next.
 */
#include "shell/process_resets.hpp"

#include "base/process_state.hpp"
#include "foundation/process_resets.hpp"
#include "shell/ads/ad_service.hpp"
#include "shell/analytics/analytics_service.hpp"
#include "shell/analytics/controller_app_analytics.hpp"
#include "shell/constants/physics_layers.hpp"
#include "shell/creative/test_system.hpp"
#include "shell/devwindow/dev_window.hpp"
#include "shell/levels/custom_scene_manager.hpp"
#include "shell/localization/localization_manager.hpp"
#include "shell/player/player_data.hpp"
#include "shell/remote/remote_config_wrapper.hpp"
#include "shell/tools/login_password.hpp"

namespace TheGame::Scripts {

void registerProcessResets() {
  NuvakLib::registerProcessResets();
  base::ProcessState::add(PhysicsLayers::ResetForTests);
  base::ProcessState::add(PlayerData::ResetForTests);
  base::ProcessState::add(CustomSceneManager::ResetForTests);
  base::ProcessState::add(GrennixHelper::RemoteConfigWrapper::ResetForTests);
  base::ProcessState::add(Services::Ads::AdService::ResetForTests);
  base::ProcessState::add(Services::Analytics::AnalyticsService::ResetForTests);
  // This reset only clears the static pointer; it does not destroy the object it pointed to.
  base::ProcessState::add([] { ControllerAppAnalytics::Instance = nullptr; });
  base::ProcessState::add(Localization::LocalizationManager::ResetForTests);
  base::ProcessState::add(LoginPassword::ResetForTests);
  base::ProcessState::add(DevWindow::DevWindow::ResetForTests);
  base::ProcessState::add(CreativeMode::TestSystem::ResetForTests);
}

}  // namespace TheGame::Scripts
