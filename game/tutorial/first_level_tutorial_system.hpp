#pragma once

#include "ecs/system.hpp"

namespace TheGame::Scripts {

/// Gates the first level's taps until the tutorial point is tapped.
class FirstLevelTutorialSystem : public Nuvak::Ecs::System {};

}  // namespace TheGame::Scripts
