/*
 * Builds the component afresh from the linked object's entity handle, copied at the moment of the
 * call, so that object must already be bound to its entity.
 */
#include "bridge/authoring/destroy_together_serialized.hpp"

#include "base/log.hpp"

namespace Nuvak::NuvakEcsYondraIntegration {

std::any DestroyTogetherSerialized::GetComponentData(Nuvak::Ecs::World&) {
  DestroyTogetherComp value;
  if (gameObjectEntity) {
    value.entity = gameObjectEntity->entity;
  } else {
    base::Log::error("DestroyTogetherSerialized on " + gameObject().name() +
                     ": no GameObjectEntity to go with");
    value.entity = Nuvak::Ecs::Entity::Null;
  }
  return std::any(value);
}

}  // namespace Nuvak::NuvakEcsYondraIntegration
