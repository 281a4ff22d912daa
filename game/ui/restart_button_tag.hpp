#pragma once

#include "ecs/i_tag.hpp"

namespace TheGame::Scripts {

/// The restart button of the level-failed popup.
struct RestartButtonTag : Nuvak::Ecs::ITag {};

}  // namespace TheGame::Scripts
