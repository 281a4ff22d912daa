#pragma once

#include "ecs/entity.hpp"
#include "ecs/i_component.hpp"

namespace TheGame::Scripts {

/// An upgrade card's button, beside its ButtonComp.
struct UpgradeBtnComp : Nuvak::Ecs::IComponent {
  Nuvak::Ecs::Entity controller;
  Nuvak::Ecs::Entity panelEntity;
  Nuvak::Ecs::Entity cardEntity;
};

}  // namespace TheGame::Scripts
