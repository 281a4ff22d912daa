#pragma once

#include "ecs/i_component.hpp"

namespace Nuvak::NuvakEcsYondraIntegration {

/// The entity is destroyed once its lifetime has run out (DestroySystem).
struct DestroyLaterComp : Nuvak::Ecs::IComponent {
  /// Seconds left.
  float lifeTime = 0.0f;

  template <class V>
  void fields(V& v) {
    v("lifeTime", lifeTime);
  }
};

}  // namespace Nuvak::NuvakEcsYondraIntegration
