/*
 * Turns a flying hook into an anchored one. Each physics step passes the hook's position to
 * Arrival(), and a hit leads to Anchor(), which swaps RopeMovementComp for ThrewRopeComp and so
 * hands the hook from this system's filter to that of RopePullSystem. The counter on the shooter
 * and the tag on the controller then tell DestructionPermitSystem when to look.
 */
#include "game/anchoring/rope_detection_system.hpp"

#include <cstddef>

#include "bridge/extensions/entity_extensions.hpp"
#include "ecs/world.hpp"
#include "game/controller/controller_comp.hpp"
#include "game/level/destructable_mask.hpp"
#include "game/shooter/destruction_permit_tag.hpp"
#include "game/shooter/shooter_comp.hpp"
#include "game/shooter/threw_rope_comp.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody.hpp"
#include "shell/haptics/vibration_manager.hpp"

namespace TheGame::Scripts {

using Controller::Components::ControllerComp;
using Nuvak::Ecs::Entity;
using plat::Vector3;
namespace EntityExtensions = Nuvak::NuvakEcsYondraIntegration::EntityExtensions;

void RopeDetectionSystem::FixedUpdate() {
  if (levelSettings->skipped) return;
  movingRopeFilter.ForEach([this](Entity hook, RopeMovementComp& m) {
    if (const std::optional<plat::RaycastHit> hit =
            Arrival(EntityExtensions::GetTransform(hook).position(), m))
      Anchor(hook, m, *hit);
  });
}

// The cast is tried first, so a building met on the way wins over the hit stored at the tap. With
// nothing met, a hook 0.08 from its end point returns the stored hit, and one 0.5 away flies on.
std::optional<plat::RaycastHit> RopeDetectionSystem::Arrival(Vector3 position, const RopeMovementComp& m) {
  const Vector3 dir = (m.endPos - position).normalized();
  plat::RaycastHit hit;
  if (plat::Physics::sphereCast(position, CastRadius, dir, hit, CastLength, DestructableMask())) return hit;
  if (Vector3::distance(position, m.endPos) <= ArrivalDistance) return m.hit;
  return std::nullopt;
}

// The slack keeps a fresh rope loose: a hook anchored 12 from its shooter gets a pull distance of
// 13, and RopePullSystem leaves it alone until the shooter is farther away than that.
ThrewRopeComp RopeDetectionSystem::AnchoredRope(Vector3 position, Entity shooter, const ShooterComp& sc,
                                                const ControllerComp& c) {
  ThrewRopeComp threw;
  threw.controller = sc.controller;
  threw.shooter = shooter;
  threw.pullDistance =
      Vector3::distance(EntityExtensions::GetTransform(shooter).position(), position) + RopeSlack;
  threw.pullingShards = plat::Physics::overlapSphere(position, c.destructionRadius, DestructableMask());
  threw.pullHarsh = false;
  return threw;
}

void RopeDetectionSystem::AddSpringHinge(plat::GameObject& hook, plat::Rigidbody* body) {
  auto& joint = hook.addComponent<plat::HingeJoint>();
  // A null body is a valid argument here and ties the hook to its place in the world.
  joint.setConnectedBody(body);
  joint.setUseSpring(true);
  joint.setSpring({HingeSpring, HingeDamper, 0.0f});
  joint.setEnableCollision(true);
}

void RopeDetectionSystem::Anchor(Entity hook, const RopeMovementComp& m, const plat::RaycastHit& hit) {
  // The walk applies the removal when it ends: m stays readable here.
  hook.RemoveComponent<RopeMovementComp>();
  if (m.vfx) m.vfx->play();

  ShooterComp& sc = m.shooter.GetComponent<ShooterComp>();
  const ControllerComp& c = sc.controller.GetComponent<ControllerComp>();
  // Counted before the comparison at the end of the method, which has to include this hook.
  sc.ropeCount += 1;

  plat::Transform& transform = EntityExtensions::GetTransform(hook);
  ThrewRopeComp threw = AnchoredRope(transform.position(), m.shooter, sc, c);
  std::vector<plat::Ref<plat::Collider>>& hooked = levelSettings->building->hookedCols;
  // The list is copied before threw is moved into the hook, since its contents cannot be relied on
  // after the move. Entries are appended without a search, so a collider caught by two hooks is
  // listed twice.
  hooked.insert(hooked.end(), threw.pullingShards.begin(), threw.pullingShards.end());
  hook.AddComponent(std::move(threw));

  // The stored hit may have no collider, which gives the null body.
  AddSpringHinge(transform.gameObject(), hit.collider ? hit.collider->attachedRigidbody() : nullptr);

  if (auto* haptics = Services::VibrationManager::Instance()) haptics->PlayGemReceived();

  // Equality makes this true once per shooter: with 3 ropes, only the third anchoring adds the
  // tag.
  if (static_cast<std::size_t>(sc.ropeCount) == sc.ropes.size()) sc.controller.AddTag<DestructionPermitTag>();
}

}  // namespace TheGame::Scripts
