#pragma once

#include "ecs/system.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration {

/// Steps the physics itself: at PreAwake it turns the engine's automatic 3D
/// simulation off and sets 2D simulation to be stepped by script (engine-wide
/// settings that stay after the level); each FixedUpdate steps 3D and then 2D
/// physics by DTime::fixedDeltaTime. Contact calls arrive during those steps.
class PhysicsSystem : public Nuvak::Ecs::System {
 public:
  void PreAwake() override;
  void FixedUpdate() override;
};

}  // namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration
