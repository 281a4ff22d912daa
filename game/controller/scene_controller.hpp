#pragma once

#include <string_view>

#include "ecs/entity.hpp"

namespace TheGame::Scripts {

/// The entity of the scene's ControllerSerialized object: the level's
/// controller. Entity::Null, logged naming `user`, when the scene has none.
Nuvak::Ecs::Entity SceneControllerEntity(std::string_view user);

}  // namespace TheGame::Scripts
