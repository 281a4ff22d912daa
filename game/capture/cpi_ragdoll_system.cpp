/*
 * Swaps animated persons for their ragdolls by two routes, lost footing and a collision. Both
 * walks skip a person whose animated object is inactive and end by deactivating that object, so
 * the inactive object itself records that the swap is done.
 */
#include "game/capture/cpi_ragdoll_system.hpp"

#include "bridge/extensions/entity_extensions.hpp"
#include "ecs/world.hpp"
#include "platform/physics/physics.hpp"

namespace TheGame::Scripts::cpiScripts {

using Nuvak::Ecs::Entity;
namespace EntityExtensions = Nuvak::NuvakEcsYondraIntegration::EntityExtensions;

namespace {

bool OnGround(const plat::Transform& legPoint, float distance) {
  return plat::Physics::raycast(legPoint.position(), plat::Vector3::down(), distance,
                                plat::Physics::DefaultRaycastLayers);
}

}  // namespace

void CpiRagdollSystem::Update() {
  ragdollFilter.ForEach([](Entity person, CpiRagdollComp& r) {
    if (!r.originalGoe) return;
    plat::GameObject& animated = r.originalGoe->gameObject();
    if (!animated.activeInHierarchy()) return;
    // One leg without ground is enough to fall; when the left ray misses, the right one is not
    // cast.
    if (OnGround(*r.leftLegPoint, r.groundCheckDistance) && OnGround(*r.rightLegPoint, r.groundCheckDistance))
      return;
    // Without this component the person leaves ragdollFilter, so its ground is not tested again.
    person.RemoveComponent<CpiRagdollComp>();
    r.originalGoe->entity.GetComponent<RagdollComp>().Activate();
    animated.setActive(false);
  });
  ragdollPersonFilter.ForEach([](Entity person, RagdollComp& ragdoll, OnCollisionEnterEventComp&) {
    plat::GameObject& object = EntityExtensions::GetGameObject(person);
    if (!object.activeInHierarchy()) return;
    ragdoll.Activate();
    object.setActive(false);
  });
}

}  // namespace TheGame::Scripts::cpiScripts
