#pragma once

#include <cstdint>

#include "ecs/i_component.hpp"
#include "platform/math/vector3.hpp"

namespace TheGame::Scripts {

/// A coin made by the level end; it flies as soon as it exists.
struct ManualCollectibleComp : Nuvak::Ecs::IComponent {
  std::int32_t value = 0;
  plat::Vector3 pivotLocalPos;
  bool isAdded = false;

  template <class V>
  void fields(V& v) {
    v("value", value);
    v("pivotLocalPos", pivotLocalPos);
    v("isAdded", isAdded);
  }
};

}  // namespace TheGame::Scripts
