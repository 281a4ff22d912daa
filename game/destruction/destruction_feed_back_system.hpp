#pragma once

#include "ecs/system.hpp"

namespace TheGame::Scripts {

/// Turns changes of the percentage into demolition sound volume and haptics.
class DestructionFeedBackSystem : public Nuvak::Ecs::System {};

}  // namespace TheGame::Scripts
