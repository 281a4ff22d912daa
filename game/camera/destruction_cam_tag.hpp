#pragma once

#include "ecs/i_tag.hpp"

namespace TheGame::Scripts {

/// Marks a camera; nothing reads it.
struct DestructionCamTag : Nuvak::Ecs::ITag {};

}  // namespace TheGame::Scripts
