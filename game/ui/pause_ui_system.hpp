#pragma once

#include "ecs/system.hpp"

namespace TheGame::Scripts::UI::PauseUI {

/// The pause menu with the sound, music and vibration toggles.
class PauseUISystem : public Nuvak::Ecs::System {};

}  // namespace TheGame::Scripts::UI::PauseUI
