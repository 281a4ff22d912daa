#pragma once

#include "bridge/authoring/serialized_component.hpp"
#include "bridge/components/animator_comp.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/ref.hpp"

namespace Nuvak::NuvakEcsYondraIntegration {

/// The entity's animator; with listenIk, an IKListenerMono is added to the
/// animator's object at each set-up.
class AnimatorSerialized : public SerializedComponent<AnimatorComp> {
 public:
  plat::Ref<plat::Animator> animator;
  bool listenIk = false;

  std::any GetComponentData(Nuvak::Ecs::World& world) override;

  template <class V>
  void fields(V& v) {
    SerializedComponent<>::fields(v);
    v("animator", animator);
    v("listenIk", listenIk);
  }
};

}  // namespace Nuvak::NuvakEcsYondraIntegration
