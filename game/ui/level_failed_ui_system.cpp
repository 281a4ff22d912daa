#include "game/ui/level_failed_ui_system.hpp"

#include "game/ui/pay_collected_coins.hpp"
#include "shell/ads/ad_service.hpp"
#include "shell/levels/custom_scene_manager.hpp"

namespace TheGame::Scripts::UI::LevelFailedUI {

using Services::Ads::AdService;

void LevelFailedUISystem::Update() {
  restartButtonFilter.ForEach([this] {
    if (levelState->levelExitStarted) return;
    // The interstitial always ends in its callback: the level is left from here on.
    levelState->levelExitStarted = true;
    AdService::ShowInter(guard.Guard([this] {
      PayCollectedCoins(*levelState);
      CustomSceneManager::RestartLevel();
    }),
                         AdService::InterType::Retry);
  });
}

}  // namespace TheGame::Scripts::UI::LevelFailedUI
