#pragma once

#include "ecs/entity.hpp"
#include "ecs/i_component.hpp"

namespace TheGame::Scripts::cpiScripts {

/// An anchored capture-mode hook whose shooter may start pulling.
struct RopePullCheckComp : Nuvak::Ecs::IComponent {
  Nuvak::Ecs::Entity shooter;
};

}  // namespace TheGame::Scripts::cpiScripts
