#pragma once

#include "ecs/world.hpp"
#include "game/controller/controller_comp.hpp"
#include "game/level/level_settings.hpp"
#include "shell/levels/prefab_references.hpp"

namespace TheGame::Scripts::detail {

/// The coin plan of a level end, from c.destructionPercentage as it stands:
/// the coins earned (the level's money, the income and win multipliers, the
/// level bonus), the hooks' colliders made solid, the activated fragments
/// appended to brokenShards, the result, one coin to spawn per percentage
/// point on a win (half a point on a loss; at least one, then worth all that
/// was earned) and the coins' value. With `remainderCoin` the remainder of the
/// division is paid at once as one extra coin, else it is dropped. The shared
/// list of playing demolition sources is cleared when the building's root has
/// a sound.
void PlanCoins(Nuvak::Ecs::World& world, Controller::Components::ControllerComp& c,
               const LevelSettings& settings, const PrefabReferences& prefabs, bool remainderCoin);

}  // namespace TheGame::Scripts::detail
