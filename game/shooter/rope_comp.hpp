#pragma once

#include "ecs/i_component.hpp"

namespace TheGame::Scripts {

/// The ropes' settings, on the controller entity.
struct RopeComp : Nuvak::Ecs::IComponent {
  /// Force factor of the pull.
  float pullForce = 0.0f;
  /// Seconds a hook flies.
  float reachTime = 0.0f;

  template <class V>
  void fields(V& v) {
    v("pullForce", pullForce);
    v("reachTime", reachTime);
  }
};

}  // namespace TheGame::Scripts
