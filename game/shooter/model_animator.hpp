#pragma once

#include "bridge/components/animator_comp.hpp"
#include "ecs/world.hpp"
#include "platform/anim/animator.hpp"

namespace TheGame::Scripts {

/// The animator of a shooter's character or gun model entity (its AnimatorComp).
inline plat::Animator& ModelAnimator(Nuvak::Ecs::Entity model) {
  return *model.GetComponent<Nuvak::NuvakEcsYondraIntegration::AnimatorComp>().animator;
}

/// Whether the animator plays that state on layer 0 (a fade towards it does not count).
inline bool InState(const plat::Animator& animator, int stateHash) {
  return animator.getCurrentAnimatorStateInfo(0).shortNameHash == stateHash;
}

}  // namespace TheGame::Scripts
