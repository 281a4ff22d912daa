/*
 * Applies a radius purchase: the controller takes the new radius, the level is saved, and the hook
 * graphics grow by a fixed step. The graphics follow their own step and limit, so the radius still
 * rises once they have stopped growing.
 */
#include "game/upgrades/radius_upgrade.hpp"

#include "ecs/world.hpp"
#include "game/controller/controller_comp.hpp"
#include "game/shooter/rope_parent_comp.hpp"
#include "game/shooter/shooter_comp.hpp"

namespace TheGame::Scripts {

using Controller::Components::ControllerComp;
using Nuvak::Ecs::Entity;

void RadiusUpgrade::Upgrade(Entity controller, std::int32_t level) {
  controller.GetComponent<ControllerComp>().destructionRadius = ValueAt(level);
  SetLevel(level);
  EnlargeHooks(controller);
}

void RadiusUpgrade::EnlargeHooks(Entity controller) {
  const ControllerComp& c = controller.GetComponent<ControllerComp>();
  for (const Entity shooter : c.shooters) {
    const auto& ropes = shooter.GetComponent<ShooterComp>().ropes;
    // A shooter without hooks, or whose first hook shows nothing, has no size to grow from.
    if (ropes.empty()) continue;
    const auto& first = ropes.front().GetComponent<RopeParentComp>().gfx;
    if (!first) continue;
    // With a first scale of 1.0, a step of 0.25 and a limit of 1.5, successive upgrades give 1.25
    // and 1.5; the next, 1.75, is refused.
    const float scale = first->localScale().x + c.ropeGrowAmount;
    if (scale > c.ropeMaxScale) return;
    for (const Entity hook : ropes)
      if (const auto& gfx = hook.GetComponent<RopeParentComp>().gfx)
        gfx->setLocalScale({scale, scale, scale});
  }
}

}  // namespace TheGame::Scripts
