#pragma once

#include "ecs/i_tag.hpp"

namespace TheGame::Scripts {

/// A coin target that is a UI element.
struct CollectibleCanvasTargetTag : Nuvak::Ecs::ITag {};

}  // namespace TheGame::Scripts
