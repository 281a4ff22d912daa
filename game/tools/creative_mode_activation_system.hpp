#pragma once

#include "ecs/system.hpp"

namespace TheGame::Scripts::CreativeMode {

/// Unlocks creative mode from the pause screen.
class CreativeModeActivationSystem : public Nuvak::Ecs::System {};

}  // namespace TheGame::Scripts::CreativeMode
