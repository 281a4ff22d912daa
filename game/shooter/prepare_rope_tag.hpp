#pragma once

#include "ecs/i_tag.hpp"

namespace TheGame::Scripts {

/// On a shooter: fire at its ropeHit this frame.
struct PrepareRopeTag : Nuvak::Ecs::ITag {};

}  // namespace TheGame::Scripts
