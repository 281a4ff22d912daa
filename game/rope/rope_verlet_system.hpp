#pragma once

#include "ecs/system.hpp"

namespace TheGame::Scripts::RopeVerlet {

/// Simulates and draws the hooks' Verlet ropes, in every state.
class RopeVerletSystem : public Nuvak::Ecs::System {};

}  // namespace TheGame::Scripts::RopeVerlet
