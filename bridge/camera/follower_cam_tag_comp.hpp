#pragma once

#include "ecs/i_tag.hpp"

namespace Nuvak::CameraSystems {

/// Tag of the camera object that CameraSystem moves.
struct FollowerCamTagComp : Nuvak::Ecs::ITag {};

}  // namespace Nuvak::CameraSystems
