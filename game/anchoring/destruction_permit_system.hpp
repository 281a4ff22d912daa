#pragma once

#include "ecs/system.hpp"

namespace TheGame::Scripts {

/// Starts the destruction once every shooter has fired all its hooks.
class DestructionPermitSystem : public Nuvak::Ecs::System {};

}  // namespace TheGame::Scripts
