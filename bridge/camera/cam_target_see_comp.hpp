#pragma once

#include "ecs/i_component.hpp"
#include "platform/math/vector3.hpp"

namespace Nuvak::CameraSystems {

/// A box the camera must show at start.
struct CamTargetSeeComp : Nuvak::Ecs::IComponent {
  /// The box's centre in the target's local space.
  plat::Vector3 offset;
  /// Along the world axes.
  plat::Vector3 size;

  static CamTargetSeeComp Default() {
    CamTargetSeeComp d;
    d.offset = {0.0f, 0.0f, 0.0f};
    d.size = {1.0f, 1.0f, 1.0f};
    return d;
  }

  template <class V>
  void fields(V& v) {
    v("offset", offset);
    v("size", size);
  }
};

}  // namespace Nuvak::CameraSystems
