#pragma once

#include "base/log.hpp"
#include "bridge/authoring/serialized_component.hpp"
#include "bridge/physics/rigidbody2d_comp.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration {

/// The authored 2D rigid body; left empty, the one on the same object
/// (none: "Please attach a rigidbody" is logged).
class Rigidbody2DSerialized : public SerializedComponent<Rigidbody2DComp> {
 public:
  Rigidbody2DSerialized() = default;
  Rigidbody2DSerialized(const Rigidbody2DSerialized& other) = default;

  std::any GetComponentData(Nuvak::Ecs::World& world) override {
    if (component.yondraRigidbody.empty()) {
      component.yondraRigidbody = getComponent<plat::Rigidbody2D>();
      if (!component.yondraRigidbody) base::Log::error("Please attach a rigidbody");
    }
    return SerializedComponent<Rigidbody2DComp>::GetComponentData(world);
  }
};

}  // namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration
