#pragma once

#include "ecs/entity.hpp"
#include "ecs/world.hpp"
#include "platform/core/script.hpp"

namespace Nuvak::NuvakEcsYondraIntegration {

/// An authored step run once on a new entity, after its components and tags are in place.
class SerializedAction : public plat::Script {
 public:
  virtual void Action(Nuvak::Ecs::World& world, Nuvak::Ecs::Entity entity) = 0;

 protected:
  SerializedAction() = default;
  SerializedAction(const SerializedAction& other) : plat::Script(other) {}
};

}  // namespace Nuvak::NuvakEcsYondraIntegration
