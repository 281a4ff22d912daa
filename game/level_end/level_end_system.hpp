#pragma once

#include "ecs/system.hpp"

namespace TheGame::Scripts {

/// Reports the level start and turns the first result event into the end state and its popup.
class LevelEndSystem : public Nuvak::Ecs::System {};

}  // namespace TheGame::Scripts
