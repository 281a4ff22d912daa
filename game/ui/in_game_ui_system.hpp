#pragma once

#include "ecs/system.hpp"

namespace TheGame::Scripts::UI::InGameUI {

/// The level number and the pause button during play.
class InGameUISystem : public Nuvak::Ecs::System {};

}  // namespace TheGame::Scripts::UI::InGameUI
