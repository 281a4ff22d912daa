#pragma once

#include "ecs/i_tag.hpp"

namespace TheGame::Scripts {

/// Refresh this upgrade card or level-end popup.
struct UpdateDataTag : Nuvak::Ecs::ITag {};

}  // namespace TheGame::Scripts
