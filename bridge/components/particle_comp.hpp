#pragma once

#include <vector>

#include "ecs/i_component.hpp"
#include "platform/core/ref.hpp"
#include "platform/fx/particle_system.hpp"
#include "platform/math/color.hpp"

namespace Nuvak::NuvakEcsYondraIntegration {

/// Particle systems driven together; each operation acts on every live one, in order.
struct ParticleComp : Nuvak::Ecs::IComponent {
  std::vector<plat::Ref<plat::ParticleSystem>> particles;

  void SetStartColor(plat::Color startColor);
  /// Switches emission on or off.
  void SetEmit(bool emit);
  /// Emits n particles at once.
  void Emit(int n);

  template <class V>
  void fields(V& v) {
    v("particles", particles);
  }
};

}  // namespace Nuvak::NuvakEcsYondraIntegration
