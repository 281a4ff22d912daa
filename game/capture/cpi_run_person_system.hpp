#pragma once

#include "ecs/system.hpp"

namespace TheGame::Scripts::cpiScripts {

/// Makes persons run from the building once it breaks.
class CpiRunPersonSystem : public Nuvak::Ecs::System {};

}  // namespace TheGame::Scripts::cpiScripts
