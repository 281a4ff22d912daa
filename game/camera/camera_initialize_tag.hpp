#pragma once

#include "ecs/i_tag.hpp"

namespace TheGame::Scripts {

/// On the controller: start a camera move to the next stop now.
struct CameraInitializeTag : Nuvak::Ecs::ITag {};

}  // namespace TheGame::Scripts
