#pragma once
// Beginning and removing an entity's tweens.

#include "bridge/tween/time_line.hpp"
#include "bridge/tween/tween_factory.hpp"
#include "ecs/entity.hpp"
#include "ecs/world.hpp"
#include "platform/core/game_object.hpp"

namespace Nuvak::Tween::TweenExtensions {

/// Begins a chain on the shared builder (TweenFactory::GetTweenFactory).
TweenFactory& Tween(Nuvak::Ecs::Entity entity, bool isLocal, TimeLine::LoopType loopType, int loopCount);
/// Binds the object to a new entity of the world, then begins a plain chain on it.
TweenFactory& Tween(plat::GameObject& gameObject, Nuvak::Ecs::World& world, bool isLocal);
/// Removes the entity's TweenComp (nothing when it has none). With forceComplete
/// the timelines are first played to their end (TweenComp::ForceComplete);
/// when that ends the entity, nothing more is done.
void TweenRemove(Nuvak::Ecs::Entity entity, bool forceComplete);

}  // namespace Nuvak::Tween::TweenExtensions
