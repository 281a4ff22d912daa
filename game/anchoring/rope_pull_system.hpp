#pragma once

#include "ecs/system.hpp"

namespace TheGame::Scripts {

/// Pulls the anchored hooks and their fragments toward the shooters.
class RopePullSystem : public Nuvak::Ecs::System {};

}  // namespace TheGame::Scripts
