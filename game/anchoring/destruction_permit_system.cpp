/*
 * Treats DestructionPermitTag as a one-time request on the controller. Update() uses up the tag,
 * checks every shooter's ropeIx against its list of ropes, and only then frees the hooks and asks
 * the manager for the next state.
 */
#include "game/anchoring/destruction_permit_system.hpp"

#include <algorithm>
#include <cstddef>

#include "bridge/extensions/entity_extensions.hpp"
#include "bridge/physics/rigidbody_comp.hpp"
#include "ecs/system_manager.hpp"
#include "ecs/world.hpp"
#include "game/camera/camera_initialize_tag.hpp"
#include "game/level/level_controller.hpp"
#include "game/shooter/shooter_comp.hpp"
#include "platform/physics/collider.hpp"

namespace TheGame::Scripts {

using Controller::Components::ControllerComp;
using Nuvak::Ecs::Entity;
namespace EntityExtensions = Nuvak::NuvakEcsYondraIntegration::EntityExtensions;

void DestructionPermitSystem::Update() {
  controllerFilter.ForEach([this](Entity controller, ControllerComp& c) {
    // Taken off before the check, so a refused request is not tried again each frame;
    // RopeDetectionSystem adds the tag anew when another shooter's last hook anchors.
    controller.RemoveTag<DestructionPermitTag>();
    const bool allFired = std::all_of(c.shooters.begin(), c.shooters.end(), [](Entity shooter) {
      const ShooterComp& sc = shooter.GetComponent<ShooterComp>();
      // With 3 ropes, a ropeIx of 3 passes and 2 does not.
      return static_cast<std::size_t>(sc.ropeIx) == sc.ropes.size();
    });
    if (!allFired) return;

    for (const Entity shooter : c.shooters) {
      for (const Entity hook : shooter.GetComponent<ShooterComp>().ropes) {
        hook.GetComponent<Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration::RigidbodyComp>()
            .yondraRigidbody->setIsKinematic(false);
        // A hook may lack a collider, but its rigid body is used without a check and must exist.
        if (auto* collider = EntityExtensions::GetGameObject(hook).getComponent<plat::Collider>())
          collider->setIsTrigger(false);
      }
    }
    manager->newState = LevelController::States::Destruction;
    controller.AddTag<CameraInitializeTag>();
  });
}

}  // namespace TheGame::Scripts
