#pragma once

#include "bridge/authoring/game_object_entity.hpp"
#include "ecs/entity.hpp"
#include "platform/core/ref.hpp"

namespace TheGame::Scripts {

/// The entity of an authored link that may be left empty (a button a popup
/// does not have): Entity::Null when none is set or it is gone.
inline Nuvak::Ecs::Entity LinkedEntity(
    const plat::Ref<Nuvak::NuvakEcsYondraIntegration::GameObjectEntity>& link) {
  return link ? link->entity : Nuvak::Ecs::Entity::Null;
}

}  // namespace TheGame::Scripts
