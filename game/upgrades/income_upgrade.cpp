/*
 * Applies an income purchase by writing the level's multiplier to the controller and saving the
 * level; no scene object changes.
 */
#include "game/upgrades/income_upgrade.hpp"

#include "ecs/world.hpp"
#include "game/controller/controller_comp.hpp"

namespace TheGame::Scripts {

void IncomeUpgrade::Upgrade(Nuvak::Ecs::Entity controller, std::int32_t level) {
  controller.GetComponent<Controller::Components::ControllerComp>().incomeMultiplier = ValueAt(level);
  SetLevel(level);
}

}  // namespace TheGame::Scripts
