#pragma once

#include "ecs/system.hpp"

namespace TheGame::Scripts {

/// Flies the fired hooks toward their tapped points.
class RopeMovementSystem : public Nuvak::Ecs::System {};

}  // namespace TheGame::Scripts
