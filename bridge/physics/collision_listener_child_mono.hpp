/*
 * Passes the collisions of a child object on to a listener on another object, so that contacts
 * from several colliders gather in one pair of buffers.
 */
#pragma once

#include "bridge/physics/collision_listener_mono.hpp"
#include "platform/core/ref.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration {

/// Forwards its object's collisions to collisionListenerMono; drops them once
/// that is gone.
class CollisionListenerChildMono : public plat::Script {
 public:
  CollisionListenerChildMono() = default;
  CollisionListenerChildMono(const CollisionListenerChildMono& other) = default;

  // Calls CollisionEntered because onCollisionEnter names the buffer in the listener. The
  // reference is resolved at each contact, as the listener may be destroyed first.
  void onCollisionEnter(const plat::Collision& collision) override {
    if (CollisionListenerMono* target = collisionListenerMono.get()) target->CollisionEntered(collision);
  }
  void onCollisionExit(const plat::Collision& collision) override {
    if (CollisionListenerMono* target = collisionListenerMono.get()) target->CollisionExited(collision);
  }

  template <class V>
  void fields(V& v) {
    v("collisionListenerMono", collisionListenerMono);
  }

  plat::Ref<CollisionListenerMono> collisionListenerMono;
};

}  // namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration
