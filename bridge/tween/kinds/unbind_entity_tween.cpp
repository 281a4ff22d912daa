/*
 * Passes the entity to Unbind when a timeline reaches the step.
 */
#include "bridge/tween/kinds/unbind_entity_tween.hpp"

#include "bridge/extensions/game_object_entity_extensions.hpp"

namespace Nuvak::Tween {

const std::shared_ptr<UnbindEntityTween>& UnbindEntityTween::Instance() {
  // Created at the first call; C++ guarantees one initialisation even with concurrent callers.
  static const std::shared_ptr<UnbindEntityTween> instance = std::make_shared<UnbindEntityTween>();
  return instance;
}

void UnbindEntityTween::OnComplete(Nuvak::Ecs::Entity entity) {
  Nuvak::NuvakEcsYondraIntegration::GameObjectEntityExtensions::Unbind(entity);
}

}  // namespace Nuvak::Tween
