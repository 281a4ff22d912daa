/*
 * Moves followers with one template, follow, used for two kinds of parent, with and without
 * rotation. The parentOf overloads reduce a parent entity or a direct reference to a transform
 * pointer, and null ends the follower.
 */
#include "bridge/systems/parent_system.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::Systems {

using Nuvak::Ecs::Entity;

namespace {

// The parent's transform, or null when the parent entity, its TransformComp or its object is gone.
plat::Transform* parentOf(const ParentComp& parent) {
  // Short-circuiting keeps HasComponent off a dead entity and the GetComponent below off an entity
  // without the component.
  if (!parent.parentEntity.IsAlive() || !parent.parentEntity.HasComponent<TransformComp>()) return nullptr;
  return parent.parentEntity.GetComponent<TransformComp>().transform.get();
}
plat::Transform* parentOf(const ParentTransformComp& parent) { return parent.parentTransform.get(); }

template <bool WithRotation, class Follower>
void follow(Nuvak::Ecs::Filter<Follower, TransformComp>& filter) {
  filter.ForEach([](Entity entity, Follower& follower, TransformComp& transformComp) {
    plat::Transform* parent = parentOf(follower);
    if (parent == nullptr) {
      entity.Destroy();
      return;
    }
    const plat::Vector3 position = parent->transformPoint(follower.localPosition);
    if constexpr (WithRotation)
      transformComp.transform->setPositionAndRotation(position, parent->rotation() * follower.localRotation);
    else
      transformComp.transform->setPosition(position);
  });
}

}  // namespace

// The tag splits the filters, but an entity with both parent components is placed twice, and the
// later ParentTransformComp call decides.
void ParentSystem::Update() {
  follow<true>(parentFilter);
  follow<true>(parentTransformFilter);
  follow<false>(parentNoRotFilter);
  follow<false>(parentTransformNoRotFilter);
}

}  // namespace Nuvak::NuvakEcsYondraIntegration::Systems
