#pragma once
// Where a shooter's hooks lie and what their ropes hang from: the level set-up
// lays out the first hooks this way (and the capture-mode reload its new
// ones), the hook upgrade each further one.

#include <vector>

#include "ecs/entity.hpp"
#include "ecs/world.hpp"
#include "game/shooter/shooter_comp.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"

namespace TheGame::Scripts::HookLayout {

/// Puts spare hook `slot` (1 and up; hook 0 sits on the gun) beside the
/// shooter's feet: slot x 2.25 to the shooter's right, 0.15 up, turned 90
/// degrees about the world x axis.
void PlaceSpareHook(plat::Transform& hook, const plat::Transform& shooter, int slot);

/// Hangs the hook's rope (the RopeVerletComp of its RopeParentComp's
/// verletEntity) from the shooter's gun: its end and its three pins.
void WireRopeToGun(Nuvak::Ecs::Entity hook, const ShooterComp& shooter);

/// `count` new hooks (with their nested entities) from the template for the
/// shooter entity: spare hooks placed by PlaceSpareHook from the shooter's
/// position, every rope wired to its gun, and hook 0 mounted on the gun
/// (parented to the rope end at (0, 0, 0.5), unrotated, its body kinematic).
/// In order; the caller makes them the shooter's ropes.
std::vector<Nuvak::Ecs::Entity> CreateHooks(Nuvak::Ecs::World& world, const plat::GameObject& hookTemplate,
                                            int count, Nuvak::Ecs::Entity shooter);

}  // namespace TheGame::Scripts::HookLayout
