/*
 * Ties an entity to the engine's 3D body through a handle that visitors can reach by name.
 */
#pragma once

#include "ecs/i_component.hpp"
#include "platform/core/ref.hpp"
#include "platform/physics/rigidbody.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration {

/// The entity's rigid body.
struct RigidbodyComp : Nuvak::Ecs::IComponent {
  plat::Ref<plat::Rigidbody> yondraRigidbody;

  // The visitor can be any callable that takes a name and a reference, so it may read the handle
  // or replace it.
  template <class V>
  void fields(V& v) {
    v("yondraRigidbody", yondraRigidbody);
  }
};

}  // namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration
