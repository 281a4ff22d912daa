#pragma once

#include "ecs/system.hpp"

namespace TheGame::Scripts::UI::LevelCompleteUI {

/// The continue button of the level-complete popup.
class LevelCompleteUISystem : public Nuvak::Ecs::System {};

}  // namespace TheGame::Scripts::UI::LevelCompleteUI
