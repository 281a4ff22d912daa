#pragma once

#include <memory>
#include <string>

#include "ecs/entity.hpp"
#include "ecs/i_component.hpp"
#include "game/upgrades/upgrade_scriptable.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/ref.hpp"
#include "platform/ui/ui_text_mesh.hpp"

namespace TheGame::Scripts {

/// One upgrade card of the panel.
struct UpgradeCardComp : Nuvak::Ecs::IComponent {
  std::string upgradeName;
  std::shared_ptr<UpgradeScriptable> upgradeScriptable;
  /// The card's button.
  plat::Ref<plat::GameObject> btnGoe;
  /// Shown when the player can pay with coins.
  plat::Ref<plat::GameObject> buyInfo;
  /// Shown when the level is offered for an advertisement.
  plat::Ref<plat::GameObject> adInfo;
  plat::Ref<plat::UiTextMesh> costTxt;
  plat::Ref<plat::UiTextMesh> btnMaxTxt;
  plat::Ref<plat::UiTextMesh> levelTxt;
  Nuvak::Ecs::Entity panelEntity;

  template <class V>
  void fields(V& v) {
    v("upgradeName", upgradeName);
    v("upgradeScriptable", upgradeScriptable);
    v("btnGoe", btnGoe);
    v("buyInfo", buyInfo);
    v("adInfo", adInfo);
    v("costTxt", costTxt);
    v("btnMaxTxt", btnMaxTxt);
    v("levelTxt", levelTxt);
  }
};

}  // namespace TheGame::Scripts
