#pragma once

#include "bridge/authoring/serialized_component.hpp"
#include "bridge/physics/trigger_comp.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration {

/// Makes the entity hear the trigger contacts of its object: a new
/// TriggerMono on the object, and, when the object has no rigid body (whose
/// object hears all its colliders), a forwarder on every child object with a
/// trigger collider.
class TriggerSerialized : public SerializedComponent<TriggerComp> {
 public:
  TriggerSerialized() = default;
  TriggerSerialized(const TriggerSerialized& other) = default;

  template <class V>
  void fields(V& v) {
    SerializedComponent<>::fields(v);
  }
  std::any GetComponentData(Nuvak::Ecs::World& world) override;
};

}  // namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration
