#pragma once

#include "bridge/authoring/game_object_entity.hpp"
#include "ecs/i_component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/transform.hpp"

namespace TheGame::Scripts::cpiScripts {

/// A person that turns into a ragdoll when it loses the ground.
struct CpiRagdollComp : Nuvak::Ecs::IComponent {
  /// The animated person.
  plat::Ref<Nuvak::NuvakEcsYondraIntegration::GameObjectEntity> originalGoe;
  plat::Ref<plat::Transform> rightLegPoint;
  plat::Ref<plat::Transform> leftLegPoint;
  float groundCheckDistance = 0.0f;

  template <class V>
  void fields(V& v) {
    v("originalGoe", originalGoe);
    v("rightLegPoint", rightLegPoint);
    v("leftLegPoint", leftLegPoint);
    v("groundCheckDistance", groundCheckDistance);
  }
};

}  // namespace TheGame::Scripts::cpiScripts
