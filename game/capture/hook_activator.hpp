#pragma once

#include "platform/core/game_object.hpp"

namespace TheGame::Scripts::cpiScripts {

/// Gives a capture-mode hook its demolition activator: a sphere of `radius`
/// that acts when a fragment enters it and also demolishes clusters.
void AddHookActivator(plat::GameObject& hook, float radius);

}  // namespace TheGame::Scripts::cpiScripts
