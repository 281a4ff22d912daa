#pragma once

#include "ecs/system.hpp"

namespace TheGame::Scripts::cpiScripts {

/// Starts a shooter's pull once all its hooks are anchored.
class CpiRopePullCheck : public Nuvak::Ecs::System {};

}  // namespace TheGame::Scripts::cpiScripts
