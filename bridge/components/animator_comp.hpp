#pragma once

#include "bridge/scripts/ik_listener_mono.hpp"
#include "ecs/i_component.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/ref.hpp"

namespace Nuvak::NuvakEcsYondraIntegration {

/// An entity's animator, with its inverse-kinematics relay when one was asked for.
struct AnimatorComp : Nuvak::Ecs::IComponent {
  plat::Ref<plat::Animator> animator;
  plat::Ref<IKListenerMono> ikListener;

  /// Plays the state with that name hash on layer 0.
  void Play(int stateName) { animator->play(stateName, 0); }
  /// Plays it on the layer from the normalised time.
  void Play(int stateName, float nTime, int layer) { animator->play(stateName, layer, nTime); }
  /// The normalised time of the layer's current state.
  float NormalizedTime(int layer) const {
    return animator->getCurrentAnimatorStateInfo(layer).normalizedTime;
  }
  void SetTrigger(int triggerId) { animator->setTrigger(triggerId); }
};

}  // namespace Nuvak::NuvakEcsYondraIntegration
