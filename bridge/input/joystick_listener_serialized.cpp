/*
 * Builds the listener component from the joysticks authored in the scene, turning the references
 * into entities.
 */
#include "bridge/input/joystick_listener_serialized.hpp"

#include "bridge/extensions/game_object_entity_extensions.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::Input {

std::any JoystickListenerSerialized::GetComponentData(Nuvak::Ecs::World&) {
  JoystickListenerComp listener;
  if (!joysticks.empty()) {
    listener.joystickEntities = GameObjectEntityExtensions::NuvToEntities(joysticks);
    // Keeps one state per entity, at the same index.
    listener.inputs.resize(listener.joystickEntities.size());
  }
  return listener;
}

}  // namespace Nuvak::NuvakEcsYondraIntegration::Input
