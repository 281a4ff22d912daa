#pragma once

#include "bridge/authoring/serialized_component.hpp"
#include "bridge/physics/collision_listener_comp.hpp"
#include "platform/core/ref.hpp"
#include "platform/physics/rigidbody.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration {

/// Makes the entity hear collisions. With a rigid body (rigidBody, or when
/// that is empty the first body on the object or its children), a new
/// CollisionListenerMono on the body's object, which hears all the body's
/// colliders; without one, a new CollisionListenerMono on this object and a
/// forwarder on every child object with a collider, each of which hears only
/// its own.
class CollisionListenerSerialized : public SerializedComponent<CollisionListenerComp> {
 public:
  CollisionListenerSerialized() = default;
  CollisionListenerSerialized(const CollisionListenerSerialized& other) = default;

  template <class V>
  void fields(V& v) {
    SerializedComponent<>::fields(v);
    v("rigidBody", rigidBody);
  }
  std::any GetComponentData(Nuvak::Ecs::World& world) override;

  plat::Ref<plat::Rigidbody> rigidBody;
};

}  // namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration
