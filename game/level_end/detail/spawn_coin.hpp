#pragma once

#include <cstdint>

#include "ecs/entity.hpp"
#include "ecs/world.hpp"
#include "game/controller/controller_comp.hpp"
#include "platform/core/game_object.hpp"
#include "platform/demolition/demolition_connectivity.hpp"

namespace TheGame::Scripts::detail {

/// A level-end coin worth `value`, made from the template at a broken shard
/// drawn uniformly from c.brokenShards; at the building's position when the
/// list is empty or the drawn shard no longer exists. Entity::Null (logged by
/// the creation) when the template has no GameObjectEntity.
Nuvak::Ecs::Entity SpawnCoin(Nuvak::Ecs::World& world, const plat::GameObject& coinTemplate,
                             const Controller::Components::ControllerComp& c,
                             const plat::DemolitionConnectivity& building, std::int32_t value);

/// One coin of the payout: SpawnCoin worth c.coinValue, whose audio source
/// plays when c.coinSoundTimer, stepped by DTime::deltaTime, finishes; the
/// timer then restarts.
void SpawnPayoutCoin(Nuvak::Ecs::World& world, const plat::GameObject& coinTemplate,
                     Controller::Components::ControllerComp& c, const plat::DemolitionConnectivity& building);

}  // namespace TheGame::Scripts::detail
