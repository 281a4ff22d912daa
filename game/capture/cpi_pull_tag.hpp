#pragma once

#include "ecs/i_tag.hpp"

namespace TheGame::Scripts::cpiScripts {

/// A capture-mode hook that is pulled.
struct CpiPullTag : Nuvak::Ecs::ITag {};

}  // namespace TheGame::Scripts::cpiScripts
