/*
 * Sets up the demolition trigger that a capture-mode hook carries. Each call adds another
 * activator component, so call it once per hook.
 */
#include "game/capture/hook_activator.hpp"

#include "platform/demolition/demolition_activator.hpp"

namespace TheGame::Scripts::cpiScripts {

void AddHookActivator(plat::GameObject& hook, float radius) {
  auto& activator = hook.addComponent<plat::DemolitionActivator>();
  activator.type = plat::DemolitionActivator::ActivatorType::OnTriggerEnter;
  activator.shape = plat::DemolitionActivator::Shape::Sphere;
  activator.radius = radius;
  activator.demolishCluster = true;
}

}  // namespace TheGame::Scripts::cpiScripts
