/*
 * Wraps spawning in a CallBackTween, so the work happens when the step's callback runs and not
 * when the timeline is built. The pose given to GetTween is ignored, because Spawn reads the
 * entity's transform at that later moment.
 */
#include "bridge/tween/authored/kinds/spawn_local_td.hpp"

#include "base/log.hpp"
#include "bridge/authoring/game_object_entity.hpp"
#include "bridge/components/transform_comp.hpp"
#include "bridge/tween/kinds/call_back_tween.hpp"
#include "ecs/world.hpp"

namespace Nuvak::Tween {

std::shared_ptr<ITween> SpawnLocalTD::GetTween(plat::Vector3, plat::Vector3, plat::Quaternion) {
  // The step keeps its own copy: the authored data may go before the timeline does.
  return std::make_shared<CallBackTween>([spawn = *this](Nuvak::Ecs::Entity entity) { spawn.Spawn(entity); });
}

void SpawnLocalTD::Spawn(Nuvak::Ecs::Entity entity) const {
  // Resolved at spawn time, so a template lost after GetTween is caught here and the step ends
  // without an entity.
  const plat::GameObject* prefab = entityPrefab.get();
  if (prefab == nullptr) {
    base::Log::error("SpawnLocalTD.Spawn: the template to spawn is missing");
    return;
  }
  const plat::Transform& transform =
      *entity.GetComponent<Nuvak::NuvakEcsYondraIntegration::TransformComp>().transform;
  const plat::Vector3 position = transform.transformPoint(localPos);
  // The local turn multiplies from the right, which applies it in the object's own frame; a zero
  // localRotation gives the object's rotation.
  const plat::Quaternion rotation = transform.rotation() * plat::Quaternion::euler(localRotation);
  Nuvak::NuvakEcsYondraIntegration::GameObjectEntity::CreateEntity(*entity.world, *prefab, position,
                                                                   rotation);
}

}  // namespace Nuvak::Tween
