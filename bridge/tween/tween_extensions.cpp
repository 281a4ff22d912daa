/*
 * Starts building an entity's animation or removes it. Both Tween overloads end in
 * TweenFactory::GetTweenFactory; the one given a game object binds it to an entity first.
 */
#include "bridge/tween/tween_extensions.hpp"

#include "bridge/authoring/game_object_entity.hpp"
#include "bridge/tween/tween_comp.hpp"

namespace Nuvak::Tween::TweenExtensions {

using Nuvak::Ecs::Entity;

TweenFactory& Tween(Entity entity, bool isLocal, TimeLine::LoopType loopType, int loopCount) {
  return TweenFactory::GetTweenFactory(entity, isLocal, loopType, loopCount);
}

TweenFactory& Tween(plat::GameObject& gameObject, Nuvak::Ecs::World& world, bool isLocal) {
  const Entity entity =
      Nuvak::NuvakEcsYondraIntegration::GameObjectEntity::BindGameObjectToEntity(world, gameObject);
  // LoopType::None plays once; its count of 0 is not consulted.
  return Tween(entity, isLocal, TimeLine::LoopType::None, 0);
}

void TweenRemove(Entity entity, bool forceComplete) {
  if (forceComplete) {
    if (!entity.HasComponent<TweenComp>()) return;
    entity.GetComponent<TweenComp>().ForceComplete(entity);
    // A callback run by ForceComplete may have killed the entity.
    if (!entity.IsAlive()) return;
  }
  entity.RemoveComponent<TweenComp>();
}

}  // namespace Nuvak::Tween::TweenExtensions
