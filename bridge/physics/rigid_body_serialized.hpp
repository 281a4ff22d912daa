#pragma once

#include "base/log.hpp"
#include "bridge/authoring/serialized_component.hpp"
#include "bridge/physics/rigidbody_comp.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration {

/// The authored rigid body; left empty, the one on the same object
/// (none: "Please attach a rigidbody" is logged).
class RigidBodySerialized : public SerializedComponent<RigidbodyComp> {
 public:
  RigidBodySerialized() = default;
  RigidBodySerialized(const RigidBodySerialized& other) = default;

  std::any GetComponentData(Nuvak::Ecs::World& world) override {
    if (component.yondraRigidbody.empty()) {
      component.yondraRigidbody = getComponent<plat::Rigidbody>();
      if (!component.yondraRigidbody) base::Log::error("Please attach a rigidbody");
    }
    return SerializedComponent<RigidbodyComp>::GetComponentData(world);
  }
};

}  // namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration
