/*
 * Prepares the level number and the collapsed menus at wake, then turns pause clicks into opening
 * tweens. PauseUISystem later closes the menu with the state recorded here.
 */
#include "game/ui/in_game_ui_system.hpp"

#include <string>

#include "game/level/level_controller.hpp"
#include "game/ui/pause_menu_tween.hpp"
#include "shell/levels/custom_scene_manager.hpp"

namespace TheGame::Scripts::UI::InGameUI {

void InGameUISystem::Awake() {
  levelNoTextFilter.ForEach([](Nuvak::NuvakEcsYondraIntegration::UI::TextComp& text) {
    text.text(std::to_string(CustomSceneManager::currentLevel));
  });
  pauseButtonFilter.ForEach([](PauseButtonComp& pause) {
    if (pause.pauseMenuContainer) pause.pauseMenuContainer->setLocalScale({1.0f, 0.0f, 1.0f});
  });
}

void InGameUISystem::Update() {
  pauseClickedFilter.ForEach([this](PauseButtonComp& pause) {
    if (!pause.pauseMenuContainer) return;
    // Must be read now: the tween's callback replaces the state with Paused once the menu is open.
    pause.oldState = manager->State;
    TweenPauseMenu(*pause.pauseMenuContainer, *world, *manager, {1.0f, 1.0f, 1.0f},
                   LevelController::States::Paused);
  });
}

}  // namespace TheGame::Scripts::UI::InGameUI
