#pragma once

#include <cstdint>

#include "ecs/i_component.hpp"
#include "platform/core/ref.hpp"
#include "platform/ui/rect_transform.hpp"

namespace TheGame::Scripts {

/// The pause button and its menu.
struct PauseButtonComp : Nuvak::Ecs::IComponent {
  plat::Ref<plat::RectTransform> pauseMenuContainer;
  /// The level state to return to.
  std::int32_t oldState = 0;

  template <class V>
  void fields(V& v) {
    v("pauseMenuContainer", pauseMenuContainer);
  }
};

}  // namespace TheGame::Scripts
