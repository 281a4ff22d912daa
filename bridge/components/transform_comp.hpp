#pragma once

#include "bridge/authoring/game_object_entity.hpp"
#include "ecs/i_component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/transform.hpp"

namespace Nuvak::NuvakEcsYondraIntegration {

/// The scene object of an entity; every entity bound to an object carries it as
/// its first value. When it goes (removed, or its entity destroyed) the object is
/// given back: to its pool, or destroyed (see Systems::TransformSystem).
struct TransformComp : Nuvak::Ecs::IComponent {
  plat::Ref<plat::Transform> transform;
  plat::Ref<GameObjectEntity> gameObjectEntity;
};

}  // namespace Nuvak::NuvakEcsYondraIntegration
