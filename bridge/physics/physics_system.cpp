/*
 * Takes over the stepping of both physics worlds: PreAwake switches the engine's own stepping off,
 * after which physics advances through the simulate calls in FixedUpdate.
 */
#include "bridge/physics/physics_system.hpp"

#include "ecs/d_time.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics2d/physics2d.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration {

void PhysicsSystem::PreAwake() {
  // Left on, the engine would step the 3D world in addition to FixedUpdate.
  plat::Physics::setAutoSimulation(false);
  plat::Physics2D::setSimulationMode(plat::SimulationMode2D::Script);
}

void PhysicsSystem::FixedUpdate() {
  plat::Physics::simulate(Nuvak::Ecs::DTime::fixedDeltaTime);
  plat::Physics2D::simulate(Nuvak::Ecs::DTime::fixedDeltaTime);
}

}  // namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration
