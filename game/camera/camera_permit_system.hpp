#pragma once

#include "ecs/system.hpp"

namespace TheGame::Scripts {

/// Permits the next camera move once the previous shooter's hooks are anchored.
class CameraPermitSystem : public Nuvak::Ecs::System {};

}  // namespace TheGame::Scripts
