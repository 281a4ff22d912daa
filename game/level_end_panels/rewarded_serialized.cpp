/*
 * Completes the authored panel component with the values that its fields method leaves out, then
 * hands it to the base class.
 */
#include "game/level_end_panels/rewarded_serialized.hpp"

#include "game/controller/scene_controller.hpp"

namespace TheGame::Scripts {

std::any RewardedSerialized::GetComponentData(Nuvak::Ecs::World& world) {
  component.controller = SceneControllerEntity("RewardedSerialized");
  // Built here because continueBtnDuration is an authored value.
  component.continueButtonTimer = NuvakLib::Utils::Timer(component.continueBtnDuration);
  if (component.coinCountBtn) component.coinCountBtn->gameObject().setActive(false);
  return SerializedComponent::GetComponentData(world);
}

}  // namespace TheGame::Scripts
