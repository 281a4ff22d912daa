/*
 * Applies the rope forces on each physics step from current positions, so the pull starts and
 * stops as the distance crosses pullDistance. The hook and its caught fragments share that one
 * test but get differently scaled forces.
 */
#include "game/anchoring/rope_pull_system.hpp"

#include "bridge/extensions/entity_extensions.hpp"
#include "bridge/physics/rigidbody_comp.hpp"
#include "ecs/world.hpp"
#include "game/shooter/rope_comp.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"

namespace TheGame::Scripts {

using Nuvak::Ecs::Entity;
using Nuvak::NuvakEcsYondraIntegration::TransformComp;
using plat::Vector3;
namespace EntityExtensions = Nuvak::NuvakEcsYondraIntegration::EntityExtensions;

void RopePullSystem::FixedUpdate() {
  const Vector3 down{0.0f, -1.0f, 0.0f};
  ropeFilter.ForEach([&down](Entity hook, TransformComp& transformComp, ThrewRopeComp& t) {
    const Vector3 h = transformComp.transform->position();
    const Vector3 s = EntityExtensions::GetTransform(t.shooter).position();
    // The force setting sits on the controller, so all hooks of one controller pull with the same
    // value.
    const float f = t.controller.GetComponent<RopeComp>().pullForce;
    if (Vector3::distance(h, s) <= t.pullDistance) return;

    // The direction is not normalized: at distance 14 with a pullForce of 2 the force is 28.
    hook.GetComponent<Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration::RigidbodyComp>()
        .yondraRigidbody->addForce((s - h) * f);
    for (const plat::Ref<plat::Collider>& shard : t.pullingShards) {
      const plat::Collider* collider = shard.get();
      plat::Rigidbody* body = collider != nullptr ? collider->attachedRigidbody() : nullptr;
      if (body == nullptr) continue;
      const Vector3 dir = (s - collider->transform().position()).normalized();
      // Here the direction has length 1, so with the same pullForce of 2 each fragment is pulled
      // with 2 at any distance. The downward part is added after the scaling and stays at 1.
      body->addForce(dir * f + down);
    }
  });
}

}  // namespace TheGame::Scripts
