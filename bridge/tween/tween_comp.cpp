/*
 * Pushes an entity's unfinished timelines ahead in one call, checking before each that the entity
 * and its transform still exist.
 */
#include "bridge/tween/tween_comp.hpp"

#include "bridge/components/transform_comp.hpp"
#include "ecs/world.hpp"

namespace Nuvak::Tween {

void TweenComp::ForceComplete(Nuvak::Ecs::Entity entity) {
  using Nuvak::NuvakEcsYondraIntegration::TransformComp;
  const plat::Ref<plat::Transform> transform = entity.GetComponent<TransformComp>().transform;
  // A copy: a callback may replace this component's timelines.
  const std::vector<std::shared_ptr<TimeLine>> lines = timeLines;
  for (const std::shared_ptr<TimeLine>& timeLine : lines) {
    if (!entity.IsAlive() || !transform) return;
    // A total duration of 3 gets 6, enough for one pass out and one back.
    if (!timeLine->Done()) timeLine->Update(entity, 2.0f * timeLine->totalDuration, *transform);
  }
}

}  // namespace Nuvak::Tween
