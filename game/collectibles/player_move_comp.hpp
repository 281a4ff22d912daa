#pragma once

#include "ecs/i_component.hpp"

namespace NuvakGame::Collectibles {

/// The collectibles sample's player, moved by the A and D keys.
struct PlayerMoveComp : Nuvak::Ecs::IComponent {
  float speed = 0.0f;

  template <class V>
  void fields(V& v) {
    v("speed", speed);
  }
};

}  // namespace NuvakGame::Collectibles
