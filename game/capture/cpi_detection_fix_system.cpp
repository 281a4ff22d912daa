/*
 * Joins an arrived hook to the body it hit, as a retry spread over frames: the waiting component
 * stays on the hook until its stored hit leads to a rigid body. Then, within one Update, the hook
 * is counted, given its rope data, hinged, released to physics and passed on through
 * RopePullCheckComp.
 */
#include "game/capture/cpi_detection_fix_system.hpp"

#include "base/log.hpp"
#include "bridge/extensions/entity_extensions.hpp"
#include "bridge/physics/rigidbody_comp.hpp"
#include "ecs/world.hpp"
#include "game/anchoring/rope_detection_system.hpp"
#include "game/capture/rope_pull_check_comp.hpp"
#include "game/controller/controller_comp.hpp"
#include "game/level/destructable_mask.hpp"
#include "game/shooter/shooter_comp.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody.hpp"

namespace TheGame::Scripts::cpiScripts {

using Nuvak::Ecs::Entity;
namespace EntityExtensions = Nuvak::NuvakEcsYondraIntegration::EntityExtensions;

void CpiDetectionFixSystem::Update() {
  detectionFixFilter.ForEach([](Entity hook, CpiDetectionFixComp& d) {
    plat::Transform& transform = EntityExtensions::GetTransform(hook);
    plat::Rigidbody* body = d.hit.collider ? d.hit.collider->attachedRigidbody() : nullptr;
    if (body == nullptr) {
      base::Log::warning("AAAAAAAAAAAA");
      const plat::Vector3 position = transform.position();
      plat::RaycastHit hit;
      // The result is stored for the next Update and not used in this one. Clearing it on a miss
      // leaves no collider, so the next frame finds no body and casts again.
      if (!plat::Physics::raycast(position, (d.endPos - position).normalized(), hit, RetryRayLength,
                                  DestructableMask()))
        hit = {};
      d.hit = hit;
      return;
    }

    hook.RemoveComponent<CpiDetectionFixComp>();
    ShooterComp& sc = d.shooter.GetComponent<ShooterComp>();
    const auto& c = sc.controller.GetComponent<Controller::Components::ControllerComp>();
    // Raised before AnchoredRope is called, so the shooter data passed there already includes this
    // hook.
    sc.ropeCount += 1;
    hook.AddComponent(RopeDetectionSystem::AnchoredRope(transform.position(), d.shooter, sc, c));
    RopeDetectionSystem::AddSpringHinge(transform.gameObject(), body);
    // A kinematic body is not moved by joints or forces, so the hinge could not pull the hook
    // while this stayed on.
    hook.GetComponent<Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration::RigidbodyComp>()
        .yondraRigidbody->setIsKinematic(false);
    // A trigger passes through other colliders; clearing the flag makes the hook solid. A hook
    // without a collider is left as it is.
    if (auto* collider = transform.gameObject().getComponent<plat::Collider>()) collider->setIsTrigger(false);
    RopePullCheckComp check;
    check.shooter = d.shooter;
    hook.AddComponent(check);
  });
}

}  // namespace TheGame::Scripts::cpiScripts
