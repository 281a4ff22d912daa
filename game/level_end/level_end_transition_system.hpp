#pragma once

#include "ecs/system.hpp"

namespace TheGame::Scripts {

/// Pays the coins out one per frame, then asks for the interstitial.
class LevelEndTransitionSystem : public Nuvak::Ecs::System {};

}  // namespace TheGame::Scripts
