#pragma once

#include "ecs/system.hpp"

namespace TheGame::Scripts::DevWindow {

/// The developer console's secret tap sequence on the pause screen.
class DevWindowSystem : public Nuvak::Ecs::System {};

}  // namespace TheGame::Scripts::DevWindow
