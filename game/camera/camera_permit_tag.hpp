#pragma once

#include "ecs/i_tag.hpp"

namespace TheGame::Scripts {

/// On the controller: a shooter has finished firing; move the camera once its hooks are anchored.
struct CameraPermitTag : Nuvak::Ecs::ITag {};

}  // namespace TheGame::Scripts
