/*
 * Sets up collision listening for an entity by adding the buffering component where the engine
 * will report contacts, and hands the entity a reference to it.
 */
#include "bridge/physics/collision_listener_serialized.hpp"

#include "bridge/physics/collision_listener_child_mono.hpp"
#include "bridge/physics/detail/forwarders.hpp"
#include "platform/physics/collider.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration {

std::any CollisionListenerSerialized::GetComponentData(Nuvak::Ecs::World&) {
  // An authored body takes precedence; the search only fills an empty reference.
  if (rigidBody.empty()) rigidBody = getComponentInChildren<plat::Rigidbody>();
  CollisionListenerComp listenerComp;
  if (plat::Rigidbody* body = rigidBody.get()) {
    listenerComp.listenerMono = body->gameObject().addComponent<CollisionListenerMono>();
  } else {
    CollisionListenerMono& mono = gameObject().addComponent<CollisionListenerMono>();
    // The member pointer tells the shared helper which field of each new forwarder to point at the
    // buffering component.
    detail::AddForwarders<CollisionListenerChildMono, plat::Collider>(
        *this, mono, &CollisionListenerChildMono::collisionListenerMono, false);
    listenerComp.listenerMono = mono;
  }
  return listenerComp;
}

}  // namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration
