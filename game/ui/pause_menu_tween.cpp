/*
 * Builds the one tween that both opening and closing the menu use; the caller picks the direction
 * through the scale and the state.
 */
#include "game/ui/pause_menu_tween.hpp"

#include "bridge/tween/tween_extensions.hpp"
#include "foundation/easing/easing.hpp"

namespace TheGame::Scripts::UI {

namespace {
constexpr float MenuTweenDuration = 0.15f;
}  // namespace

void TweenPauseMenu(plat::RectTransform& container, Nuvak::Ecs::World& world,
                    Nuvak::Ecs::SystemManager& manager, plat::Vector3 scale, int state) {
  Nuvak::Tween::TweenExtensions::Tween(container.gameObject(), world, true)
      .ScaleTo(MenuTweenDuration, scale, Nuvak::Tween::Easing::SmoothStop2)
      .AddCallback([&manager, state] { manager.newState = state; })
      .UnbindEntity()
      .Start();
}

}  // namespace TheGame::Scripts::UI
