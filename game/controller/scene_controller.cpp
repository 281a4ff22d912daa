/*
 * Finds the level's controller entity for a caller by locating the scene's authoring object and
 * following its GameObjectEntity link.
 */
#include "game/controller/scene_controller.hpp"

#include <string>

#include "base/log.hpp"
#include "bridge/authoring/game_object_entity.hpp"
#include "game/controller/controller_serialized.hpp"
#include "platform/core/find_objects.hpp"

namespace TheGame::Scripts {

Nuvak::Ecs::Entity SceneControllerEntity(std::string_view user) {
  // A missing object and a missing link both fall through to the same error and null return.
  if (auto* controller = plat::findObjectOfType<ControllerSerialized>())
    if (auto* link = controller->getComponent<Nuvak::NuvakEcsYondraIntegration::GameObjectEntity>())
      return link->entity;
  base::Log::error(std::string(user) +
                   ": the scene has no controller (ControllerSerialized with a GameObjectEntity)");
  return Nuvak::Ecs::Entity::Null;
}

}  // namespace TheGame::Scripts
