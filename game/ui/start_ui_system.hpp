#pragma once

#include "ecs/system.hpp"

namespace TheGame::Scripts::UI::StartUI {

/// The start screen with the upgrade panel; leads into play.
class StartUISystem : public Nuvak::Ecs::System {};

}  // namespace TheGame::Scripts::UI::StartUI
