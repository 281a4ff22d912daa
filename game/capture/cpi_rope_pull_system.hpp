#pragma once

#include "ecs/system.hpp"

namespace TheGame::Scripts::cpiScripts {

/// The capture-mode jerk and steady pull.
class CpiRopePullSystem : public Nuvak::Ecs::System {};

}  // namespace TheGame::Scripts::cpiScripts
