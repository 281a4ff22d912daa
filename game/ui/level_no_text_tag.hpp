#pragma once

#include "ecs/i_tag.hpp"

namespace TheGame::Scripts {

/// A text that shows the level number.
struct LevelNoTextTag : Nuvak::Ecs::ITag {};

}  // namespace TheGame::Scripts
