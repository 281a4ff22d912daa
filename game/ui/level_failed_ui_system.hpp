#pragma once

#include "ecs/system.hpp"

namespace TheGame::Scripts::UI::LevelFailedUI {

/// The restart button of the level-failed popup.
class LevelFailedUISystem : public Nuvak::Ecs::System {};

}  // namespace TheGame::Scripts::UI::LevelFailedUI
