#pragma once

#include "ecs/i_component.hpp"
#include "platform/math/vector3.hpp"

namespace Nuvak::NuvakEcsYondraIntegration {

/// The entity is destroyed once a box around its object leaves a camera's view (DestroySystem).
struct DestroyOutOfScreenComp : Nuvak::Ecs::IComponent {
  /// The size of the box centred on the object's world position.
  plat::Vector3 boundSize;

  template <class V>
  void fields(V& v) {
    v("boundSize", boundSize);
  }
};

}  // namespace Nuvak::NuvakEcsYondraIntegration
