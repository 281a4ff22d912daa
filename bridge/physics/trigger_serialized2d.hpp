#pragma once

#include "bridge/authoring/serialized_component.hpp"
#include "bridge/physics/trigger_comp2d.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration {

/// Makes the entity hear the 2D trigger contacts of its object: a new
/// TriggerMono2D on the object, and, when the object has no 2D rigid body (whose
/// object hears all its colliders), a forwarder on every child object with a
/// trigger collider.
class TriggerSerialized2D : public SerializedComponent<TriggerComp2D> {
 public:
  TriggerSerialized2D() = default;
  TriggerSerialized2D(const TriggerSerialized2D& other) = default;

  template <class V>
  void fields(V& v) {
    SerializedComponent<>::fields(v);
  }
  std::any GetComponentData(Nuvak::Ecs::World& world) override;
};

}  // namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration
