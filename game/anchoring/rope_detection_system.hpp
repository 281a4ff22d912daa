#pragma once

#include "ecs/system.hpp"

namespace TheGame::Scripts {

/// Anchors arriving hooks and hands the fragments they catch to the building.
class RopeDetectionSystem : public Nuvak::Ecs::System {};

}  // namespace TheGame::Scripts
