#pragma once

#include "ecs/entity.hpp"
#include "ecs/i_component.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/transform.hpp"
#include "platform/fx/particle_system.hpp"

namespace TheGame::Scripts {

/// A hook.
struct RopeParentComp : Nuvak::Ecs::IComponent {
  /// The child entity carrying the hook's RopeVerletComp.
  Nuvak::Ecs::Entity verletEntity;
  /// The hook's visible model, scaled by the reload and the radius upgrade.
  plat::Ref<plat::Transform> gfx;
  /// Played when the hook anchors.
  plat::Ref<plat::ParticleSystem> vfx;
  /// Played when the hook is fired.
  plat::Ref<plat::AudioSource> shootAudio;

  template <class V>
  void fields(V& v) {
    v("gfx", gfx);
    v("vfx", vfx);
    v("shootAudio", shootAudio);
  }
};

}  // namespace TheGame::Scripts
