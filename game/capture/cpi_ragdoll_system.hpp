#pragma once

#include "ecs/system.hpp"

namespace TheGame::Scripts::cpiScripts {

/// Turns persons into ragdolls when they lose the ground or are hit.
class CpiRagdollSystem : public Nuvak::Ecs::System {};

}  // namespace TheGame::Scripts::cpiScripts
