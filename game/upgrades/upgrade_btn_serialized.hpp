#pragma once

#include <any>

#include "bridge/authoring/game_object_entity.hpp"
#include "bridge/authoring/serialized_component.hpp"
#include "game/upgrades/upgrade_btn_comp.hpp"
#include "platform/core/ref.hpp"

namespace TheGame::Scripts {

/// Authors an upgrade card's button (beside its ButtonSerialized): the panel and
/// the card by their GameObjectEntity; the controller is the scene's.
class UpgradeBtnSerialized : public Nuvak::NuvakEcsYondraIntegration::SerializedComponent<UpgradeBtnComp> {
 public:
  UpgradeBtnSerialized() = default;
  UpgradeBtnSerialized(const UpgradeBtnSerialized&) = default;

  plat::Ref<Nuvak::NuvakEcsYondraIntegration::GameObjectEntity> panelGoe;
  plat::Ref<Nuvak::NuvakEcsYondraIntegration::GameObjectEntity> cardGoe;

  template <class V>
  void fields(V& v) {
    SerializedComponent<>::fields(v);
    v("panelGoe", panelGoe);
    v("cardGoe", cardGoe);
  }

  std::any GetComponentData(Nuvak::Ecs::World& world) override;
};

}  // namespace TheGame::Scripts
