#pragma once

#include "ecs/i_tag.hpp"

namespace TheGame::Scripts {

/// On the controller: a shooter's hooks are all anchored; the destruction may start.
struct DestructionPermitTag : Nuvak::Ecs::ITag {};

}  // namespace TheGame::Scripts
