#pragma once

#include "ecs/entity.hpp"
#include "ecs/i_component.hpp"

namespace TheGame::Scripts::cpiScripts {

/// A capture-mode shooter whose hooks are all anchored: key 4 re-arms it.
struct CpiReloadComp : Nuvak::Ecs::IComponent {
  /// The shooter itself.
  Nuvak::Ecs::Entity shooter;
};

}  // namespace TheGame::Scripts::cpiScripts
