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
    const Vector3 p = EntityExtensions::GetTransform(hook).position();
    const Vector3 dir = (m.endPos - p).normalized();
    plat::RaycastHit hit;
    if (plat::Physics::sphereCast(p, CastRadius, dir, hit, CastLength, DestructableMask()))
      Anchor(hook, m, hit);
    else if (Vector3::distance(p, m.endPos) <= ArrivalDistance)
      Anchor(hook, m, m.hit);
  });
}

void RopeDetectionSystem::Anchor(Entity hook, const RopeMovementComp& m, const plat::RaycastHit& hit) {
  // The walk applies the removal when it ends: m stays readable here.
  hook.RemoveComponent<RopeMovementComp>();
  if (m.vfx) m.vfx->play();

  ShooterComp& sc = m.shooter.GetComponent<ShooterComp>();
  const ControllerComp& c = sc.controller.GetComponent<ControllerComp>();
  sc.ropeCount += 1;

  plat::Transform& transform = EntityExtensions::GetTransform(hook);
  const Vector3 position = transform.position();
  std::vector<plat::Ref<plat::Collider>> caught =
      plat::Physics::overlapSphere(position, c.destructionRadius, DestructableMask());

  ThrewRopeComp threw;
  threw.controller = sc.controller;
  threw.shooter = m.shooter;
  threw.pullDistance =
      Vector3::distance(EntityExtensions::GetTransform(m.shooter).position(), position) + RopeSlack;
  threw.pullingShards = caught;
  threw.pullHarsh = false;
  hook.AddComponent(std::move(threw));

  auto& joint = transform.gameObject().addComponent<plat::HingeJoint>();
  joint.setConnectedBody(hit.collider ? hit.collider->attachedRigidbody() : nullptr);
  joint.setUseSpring(true);
  joint.setSpring({HingeSpring, HingeDamper, 0.0f});
  joint.setEnableCollision(true);

  std::vector<plat::Ref<plat::Collider>>& hooked = levelSettings->building->hookedCols;
  hooked.insert(hooked.end(), caught.begin(), caught.end());

  if (auto* haptics = Services::VibrationManager::Instance()) haptics->PlayGemReceived();

  if (static_cast<std::size_t>(sc.ropeCount) == sc.ropes.size()) sc.controller.AddTag<DestructionPermitTag>();
}

}  // namespace TheGame::Scripts
