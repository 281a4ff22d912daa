/*
 * Leaves a completed level through its continue button, using the shared levelExitStarted flag so
 * that coins are paid and the next level loaded once.
 */
#include "game/ui/level_complete_ui_system.hpp"

#include "game/ui/pay_collected_coins.hpp"
#include "shell/levels/custom_scene_manager.hpp"

namespace TheGame::Scripts::UI::LevelCompleteUI {

void LevelCompleteUISystem::Update() {
  continueButtonFilter.ForEach([this] {
    if (levelState->levelExitStarted) return;
    levelState->levelExitStarted = true;
    PayCollectedCoins(*levelState);
    CustomSceneManager::LoadNextLevel();
  });
}

}  // namespace TheGame::Scripts::UI::LevelCompleteUI
