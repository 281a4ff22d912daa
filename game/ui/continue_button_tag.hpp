#pragma once

#include "ecs/i_tag.hpp"

namespace TheGame::Scripts {

/// A continue button (start screen, level-complete popup).
struct ContinueButtonTag : Nuvak::Ecs::ITag {};

}  // namespace TheGame::Scripts
