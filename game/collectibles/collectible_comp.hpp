#pragma once

#include <cstdint>

#include "ecs/i_component.hpp"
#include "platform/math/vector3.hpp"

namespace TheGame::Scripts {

/// A coin placed in a level, collected when something enters its trigger.
struct CollectibleComp : Nuvak::Ecs::IComponent {
  /// Coins added on arrival.
  std::int32_t value = 0;
  /// The coin's visual centre in its local frame.
  plat::Vector3 pivotLocalPos;

  template <class V>
  void fields(V& v) {
    v("value", value);
    v("pivotLocalPos", pivotLocalPos);
  }
};

}  // namespace TheGame::Scripts
