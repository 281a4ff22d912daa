#pragma once
// Where a shooter's hooks lie and what their ropes hang from: the level set-up
// lays out the first hooks this way, the hook upgrade each further one.

#include "ecs/entity.hpp"
#include "game/shooter/shooter_comp.hpp"
#include "platform/core/transform.hpp"

namespace TheGame::Scripts::HookLayout {

/// Puts spare hook `slot` (1 and up; hook 0 sits on the gun) beside the
/// shooter's feet: slot x 2.25 to the shooter's right, 0.15 up, turned 90
/// degrees about the world x axis.
void PlaceSpareHook(plat::Transform& hook, const plat::Transform& shooter, int slot);

/// Hangs the hook's rope (the RopeVerletComp of its RopeParentComp's
/// verletEntity) from the shooter's gun: its end and its three pins.
void WireRopeToGun(Nuvak::Ecs::Entity hook, const ShooterComp& shooter);

}  // namespace TheGame::Scripts::HookLayout
