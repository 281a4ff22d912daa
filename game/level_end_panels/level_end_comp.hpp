#pragma once

#include "ecs/entity.hpp"
#include "ecs/i_component.hpp"
#include "platform/core/ref.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_text_mesh.hpp"

namespace TheGame::Scripts {

/// A level-end popup; a button that is not authored stays the null entity.
struct LevelEndComp : Nuvak::Ecs::IComponent {
  Nuvak::Ecs::Entity controller;
  Nuvak::Ecs::Entity percentageEntity;
  Nuvak::Ecs::Entity continueBtn;
  Nuvak::Ecs::Entity restartBtn;
  Nuvak::Ecs::Entity levelSkipBtn;
  plat::Ref<plat::Text> txt;
  plat::Ref<plat::UiTextMesh> levelNo;
};

}  // namespace TheGame::Scripts
