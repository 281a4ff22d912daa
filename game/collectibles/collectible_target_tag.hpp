#pragma once

#include "ecs/i_tag.hpp"

namespace TheGame::Scripts {

/// A coin target in the world.
struct CollectibleTargetTag : Nuvak::Ecs::ITag {};

}  // namespace TheGame::Scripts
