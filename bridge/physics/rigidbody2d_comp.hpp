/*
 * Ties an entity to the engine's 2D body through a handle and exposes that handle by name to
 * visitors.
 */
#pragma once

#include "ecs/i_component.hpp"
#include "platform/core/ref.hpp"
#include "platform/physics2d/rigidbody2d.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration {

/// The entity's 2D rigid body.
struct Rigidbody2DComp : Nuvak::Ecs::IComponent {
  // May be empty when authored; Rigidbody2DSerialized then looks for a body on the same object.
  plat::Ref<plat::Rigidbody2D> yondraRigidbody;

  template <class V>
  void fields(V& v) {
    v("yondraRigidbody", yondraRigidbody);
  }
};

}  // namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration
