#pragma once

#include "ecs/system.hpp"

namespace TheGame::Scripts::CreativeMode {

/// The creative-mode tool panel.
class CreativeSystem : public Nuvak::Ecs::System {};

}  // namespace TheGame::Scripts::CreativeMode
