#pragma once

#include "ecs/i_tag.hpp"

namespace TheGame::Scripts::cpiScripts {

/// On the controller while a capture-mode level spawns its level-end coins.
struct CpiTransitionLevelEndTag : Nuvak::Ecs::ITag {};

}  // namespace TheGame::Scripts::cpiScripts
