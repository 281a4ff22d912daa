/*
 * Links scene objects and new entities in two passes over one search result, with entities[i]
 * belonging to found[i] throughout.
 */
#include "bridge/systems/level_loading_system.hpp"

#include <vector>

#include "bridge/authoring/game_object_entity.hpp"
#include "ecs/world.hpp"
#include "platform/core/find_objects.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::Systems {

void LevelLoadingSystem::Awake() {
  const std::vector<GameObjectEntity*> found = plat::findObjectsOfType<GameObjectEntity>();
  std::vector<Nuvak::Ecs::Entity> entities(found.size());
  for (std::size_t i = 0; i < found.size(); ++i) {
    entities[i] = world->NewEntity();
    found[i]->entity = entities[i];
  }
  // Must stay a separate loop: merged with the first, setup could read the entity of an object not
  // yet reached.
  for (std::size_t i = 0; i < found.size(); ++i)
    found[i]->SetupEntity(*world, entities[i], GameObjectEntity::GetPrefabData(*found[i]));
}

}  // namespace Nuvak::NuvakEcsYondraIntegration::Systems
